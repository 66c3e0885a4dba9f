/*
 * Queues one track from "start" through "look" and "explode" to an endless "end", and hangs the
 * scenery's explosions, the sounds and the page's listeners on its steps. The listeners are looked
 * up when an event fires, so they may be set after turnForwardPage() too.
 */
#pragma once

#include "Views/p80/View_greyfallow_P80_scenery.h"

/// Corley looks round, and the bush and the forest blow up; the skeleton's events tell the page when to shake.
class View_greyfallow_P80_corley : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p80_corley");
        spine->loop(0, "start");
        spine->setMix("start", "look", 0.3s);
        // turnForwardPage() plays "start" over its own running loop, hence a blend of "start" with
        // itself.
        spine->setMix("start", "start", 0.3s);
    }

    void setShake1Listener(std::function<void()> listener) { shake1.set(std::move(listener)); }
    void setShake2Listener(std::function<void()> listener) { shake2.set(std::move(listener)); }
    void setEndExplosionsListener(std::function<void()> listener) { ended.set(std::move(listener)); }

    void turnForwardPage(View_greyfallow_P80_bush* bush, View_greyfallow_P80_forest* forest) {
        spine->play(0, "start");
        playSound(startSound);
        const engine::TrackEntry look = spine->queue(0, "look");
        // If either piece of scenery is null, neither explodes and the first explosion sound is
        // skipped, but the sequence runs on. Both pointers are used when "look" ends, so the nodes
        // must live until then.
        if (bush && forest)
            look.onEnd([this, bush, forest] {
                forest->explosion();
                playSound(explosionSound);
                bush->explosion();
            });
        spine->queue(0, "explode").onEnd([this] { playSound(secondExplosionSound); });
        spine->queue(0, "repose");
        // A report of 0 passes is ignored; each higher one calls ended().
        spine->queueLoop(0, "end").onComplete([this](int passes) {
            if (passes > 0)
                ended();
        });
        spine->setEventListener([this](std::string_view event) {
            if (event == "shake")
                shake1();
            else if (event == "shake_low")
                shake2();
        });
    }

private:
    FMOD::OwnedSound startSound = loadSound("fx_greyfallow_p80_start");
    FMOD::OwnedSound explosionSound = loadSound("fx_greyfallow_p80_explosion");
    FMOD::OwnedSound secondExplosionSound = loadSound("fx_greyfallow_p80_explosion2");
    PageCallback shake1, shake2, ended;
};

using View_greyfallow_P80_corleyReader = QORReader<View_greyfallow_P80_corley>;
