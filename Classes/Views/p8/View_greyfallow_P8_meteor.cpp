/*
 * Runs three skeletons in step: the meteor, a copy that serves as the mask's stencil, and the
 * glows. onEnter builds them and moves the parent's "shines" into the mask; animateMeteor starts
 * the same animations on all three and resets the fall's clock; update then draws their speed and
 * the shake's strength from that clock.
 */
#include "Views/p8/View_greyfallow_P8_meteor.h"

#include "Core/FShake.h"
#include "Views/MaskedMeteorView.h"

using namespace engine;

namespace {

/// Idle: one slow pass of "start", blending into the fall.
Skeleton* idle(Skeleton* copy) {
    copy->play(0, "start");
    copy->setTimeScale(0.5f);
    copy->setMix("start", "meteor", 0.3s);
    return copy;
}

// An empty skeleton stands in when loading fails, so there is still something to play on.
Skeleton* idleCopy(std::string_view name) {
    Skeleton* copy = QORSpine::loadSpineNamed(name);
    return idle(copy ? copy : create<Skeleton>());
}

} // namespace

void View_greyfallow_P8_meteor::onEnter() {
    ElementView::onEnter();
    fire = require<ParticleSystem>("fire");
    fire->setPositionType(PositionType::Free);

    loadSkeleton("spine_grevel_p8_meteor");
    idle(spine);
    meteorBone = spine->bone("meteor");

    mask->removeFromParent();
    mask = loadMeteorMask();
    stencil = idleCopy("spine_grevel_p8_meteor");
    stencil->setName("mask");
    mask->addChild(stencil);
    mask->setPosition({-382, 0});
    if (Node* moved = moveGlowInto(parent(), "shines", *mask)) {
        moved->setPosition({});
        shines = moved;
    }
    addChild(mask);
    mask->clippingNode->setAlphaThreshold(0.3f);

    glows->removeFromParent();
    glows = idleCopy("spine_grevel_p8_meteor_glows");
    addChild(glows);
}

void View_greyfallow_P8_meteor::animateMeteor() {
    falling = true;
    duration = 7;
    eased = 0;
    elapsed = 0;
    playSound(sound);
    // The end of "meteor" clears falling, so update stops setting the track's speed and lets the
    // shake fade instead.
    spine->play(0, "meteor").onEnd([this] {
        fire->stop();
        run(moveBy(4s, {-1900, -920}));
        falling = false;
    });
    spine->queue(0, "end");
    fire->run(sequence(delay(1s), scaleTo(6s, 1)));
    for (Skeleton* copy : {stencil.get(), glows.get()}) {
        copy->play(0, "meteor");
        copy->queue(0, "end");
    }
}

void View_greyfallow_P8_meteor::update(float dt) {
    ElementView::update(dt);
    const Vec2 at = meteorBone.worldPosition();
    fire->setPosition(at);
    if (shines)
        shines->setPosition(at - Vec2{100, 40});

    if (falling) {
        elapsed = std::min(elapsed + dt, duration);
        // Eases in from 0 to 1: halfway, at 3.5 s, eased is 1 - cos(45°), about 0.29, and the
        // track's speed about 2.09.
        eased = 1 - std::cos(elapsed / duration * 1.5707964f);
        onEach([this](Skeleton& copy) { copy.current(0).setTimeScale(0.05f + 6.95f * eased); });
        shakeParent(dt);
    } else if (eased > 0) {
        // From a full 1 the shake takes 7 / 1.5, about 4.7 s, to die away.
        eased -= dt * 1.5f / duration;
        shakeParent(dt);
    }
}

// A fresh shake every frame, each lasting the frame.
void View_greyfallow_P8_meteor::shakeParent(float dt) const {
    if (parent())
        parent()->run(FShake::actionWithDuration(Seconds{dt}, 0.5f + 9.5f * eased));
}
