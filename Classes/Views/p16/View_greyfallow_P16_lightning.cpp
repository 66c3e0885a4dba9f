/*
 * Plays the numbered strikes in order, one a call, with sound and side bursts at once and the
 * landing effects at the bolt's "strike" event.
 */
#include "Views/p16/View_greyfallow_P16_lightning.h"

using namespace engine;

void View_greyfallow_P16_lightning::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p16_lightning");
    spine->loop(0, "start");
    end = spine->bone("lightning_position");
}

void View_greyfallow_P16_lightning::animate(ParticleSystem* strike, ParticleSystem* left, ParticleSystem* right,
                                            ParticleSystem* explode) {
    playSound(step % 2 ? thunder2 : thunder1);
    const TrackEntry bolt = spine->play(0, fmt::format("strike_0{}", step));
    ++step;
    // step has already moved on: strikes 1 to 5 leave it at 2 to 6, while the sixth leaves 7,
    // which skips the sides and lets the explosion through.
    if (step <= 6)
        for (ParticleSystem* side : {left, right})
            if (side) {
                side->setScale(static_cast<float>(double{side->scale()} - 0.15));
                side->restart();
            }
    bolt.onEvent("strike", [this, strike, explode] {
        if (strike) {
            strike->setPosition(position() + getEndLightningPos());
            strike->restart();
        }
        if (step > 6 && explode)
            explode->restart();
    });
}
