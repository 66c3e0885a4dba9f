/*
 * The touch handlers record where the finger is and how far it last moved, and update() moves the
 * scene from that record in every frame. Entries into the scare zone raise scareCount, which sets
 * the pace of the heart, readies the scare together with holdTime, and lets a forward turn through
 * once it is above 3. triggerScare() sets scared, after which drag() and glideBack() no longer
 * run, and ends in the page's own fade turn.
 */
#include "Pages/story/greyfallow_p57.h"

#include "Core/FShake.h"
#include "scene/Screen.h"

using namespace engine;

greyfallow_p57::greyfallow_p57()
    : creak1(loadSound("fx_greyfallow_p57_creack1")),
      creak2(loadSound("fx_greyfallow_p57_creack2")),
      dropSound(loadSound("fx_greyfallow_p57_drop")),
      metal(loadSound("fx_greyfallow_p57_metal")),
      zombie(loadSound("fx_greyfallow_p57_zombie")),
      dead(loadSound("fx_greyfallow_p57_muerta")) {
    // The sound names count from 1, so ambience[0] takes the name ending in sound1 and ambience[7]
    // the one ending in sound8.
    for (std::size_t i = 0; i < ambience.size(); ++i)
        ambience[i] = loadSound(fmt::format("fx_greyfallow_p57_sound{}", i + 1));
    registerReaders<View_greyfallow_P57_wennaReader>();
}

void greyfallow_p57::onEnter() {
    BookPage::onEnter();
    setSwipe({.tablet = 0.55f, .phone = 0.95f});
    cue("tap56", 0);

    container = require("background");
    room = container->require("room");
    shadows = room->require("shadows");
    lantern = container->require("lantern");
    verticalEdges = {container->require("lantern_boundaries_top"), container->require("lantern_boundaries_bottom")};
    horizontalEdges = {container->require("lantern_boundaries_left"), container->require("lantern_boundaries_right")};
    scareZone = container->require("scare_boundary");
    flashNode = container->require("flash");
    wennaView = container->require<View_greyfallow_P57_wenna>("wenna");

    const auto [w, h] = visibleSize();
    const auto at = [](float size, double factor) { return static_cast<float>(size * factor); };
    // The limits are shares of the visible size: at a width of 1000, a tablet's room keeps its x
    // between 280 and 800, a phone's between 400 and 2200.
    roomLimits = isTablet() ? Limits{at(w, 0.28), at(w, 0.8), at(h, 0.46), at(h, 0.57)}
                            : Limits{at(w, 0.4), at(w, 2.2), at(h, 0.7), at(h, 1.0)};
    lanternLimits = isTablet() ? Limits{at(w, 0.25), at(w, 0.75), at(h, 0.2), at(h, 0.75)}
                               : Limits{at(w, -0.25), at(w, 1.8), at(h, 0.2), at(h, 1.4)};
    // Taken before startMovement() sets the room drifting, so that glideBack() and triggerScare()
    // return to the places given by the layout.
    roomRest = room->position();
    lanternRest = lantern->position();
    shadowsRest = shadows->position();

    startMovement();
    heart();
    launchFxRandom(4s);
    launchFx(creak1, 4s);
    launchFx(creak2, 3s);
    launchFx(dropSound, 5s);
    launchFx(metal, 4s);
    room->require("chair")->run(repeatForever(sequence(sineOut(rotateTo(1.5s, -1.5f)), sineOut(rotateTo(1.5s, 1.5f)))));
}

void greyfallow_p57::sceneFlash() {
    // A fade still running from an earlier flash would go on lowering the opacity of the new one.
    flashNode->stopAllActions();
    flashNode->setOpacity(240);
    flashNode->run(fadeOut(0.3s));
}

void greyfallow_p57::turnForwardPage() {
    // The first turn is spent on the scare and raises the count to 4, so the next one passes.
    if (scareCount > 3)
        return BookPage::turnForwardPage();
    scareCount = 4;
    triggerScare();
}

bool greyfallow_p57::inScareZone(Vec2 location) const {
    // The zone's box is in the container's space, so the touch is converted to that space first.
    return scareZone->boundingBox().contains(container->toLocal(location));
}

bool greyfallow_p57::onTouchBegan(Touch& touch) {
    if (!touching) {
        touching = true;
        fingerAt = touch.location();
        // Cleared so that drag() does not carry on with the last touch's step before this finger
        // has moved.
        fingerStep = {};
    }
    if (inScareZone(touch.location())) {
        ++scareCount;
        accelarateHeart();
        // Marks this entry as counted; onTouchMoved() counts again only after the finger has been
        // outside.
        insideScareZone = true;
    }
    return true;
}

void greyfallow_p57::onTouchMoved(Touch& touch) {
    if (!touching)
        return;
    // The first drag also ends the room's drift, for good.
    if (!dragging)
        for (Node* node : {room, lantern, shadows})
            node->stopAllActions();
    fingerAt = touch.location();
    fingerStep = touch.delta();
    dragging = true;
    releaseTime = 0;
    if (!inScareZone(touch.location())) {
        insideScareZone = false;
    } else if (!insideScareZone) {
        insideScareZone = true;
        ++scareCount;
        accelarateHeart();
    }
}

void greyfallow_p57::update(float dt) {
    BookPage::update(dt);
    if (scared)
        return;
    if (touching) {
        drag(dt);
    } else if (dragging) {
        // Runs only after a drag, not after a mere tap; glideBack() clears dragging, so one
        // release starts one glide.
        releaseTime += dt;
        if (releaseTime > 1.8f)
            glideBack();
    }
}

// A resting finger goes on moving everything by its last step.
void greyfallow_p57::drag(float dt) {
    // A step of 10 to the right takes a tablet's room 5 to the left and a phone's 12, within the
    // limits.
    room->setPosition(roomLimits.clamp(room->position() - fingerStep * (isTablet() ? 0.5f : 1.2f)));
    const auto holds = [&](const auto& edges) {
        return std::ranges::any_of(edges, [&](const Node* edge) { return edge->boundingBox().contains(fingerAt); });
    };
    Vec2 next = lanternLimits.clamp(lantern->position() + fingerStep);
    Vec2 against;
    // An edge box under the finger holds the lantern on that axis and the shadows with it.
    // Otherwise the shadows slide slightly against the finger: 0.9 for a step of 10 across, 0.3
    // for 10 up.
    if (holds(verticalEdges))
        next.y = lantern->position().y;
    else
        against.y = fingerStep.y * 0.03f;
    if (holds(horizontalEdges))
        next.x = lantern->position().x;
    else
        against.x = fingerStep.x * 0.09f;
    shadows->setPosition(shadows->position() - against);
    lantern->setPosition(next);

    // Adds up over all touches and is never set back: after two entries and 3 s of holding, little
    // more than 1 s of touching anywhere sets off the scare.
    holdTime += dt;
    if (scareCount > 1 && holdTime > 4 && !scared) {
        triggerScare();
        scareCount = 4;
    }
}

void greyfallow_p57::glideBack() {
    dragging = false;
    room->run(sineOut(moveTo(2s, roomRest)));
    lantern->run(sineOut(moveTo(2s, lanternRest)));
    shadows->run(sineOut(moveTo(2s, shadowsRest)));
}

void greyfallow_p57::startMovement() {
    drift.start(room, size(),
                {.reach = 0.07f,
                 .divisor = 35,
                 .maxAngle = 0.05f,
                 .moveMin = 0.35s,
                 .moveMax = 0.5s,
                 .turnMin = 0.35s,
                 .turnMax = 0.5s});
}

void greyfallow_p57::launchFx(const FMOD::OwnedSound& sound, Seconds interval) {
    playRepeatedly(sound, {.least = interval}, {.least = interval});
}

void greyfallow_p57::launchFxRandom(Seconds interval) {
    run(after(interval, [this, interval] {
        // This only schedules the next round, so the calls do not nest, and stopping the page's
        // actions ends the chain.
        launchFxRandom(interval);
        playSound(ambience[randomIndex(ambience.size())]);
    }));
}

void greyfallow_p57::heart() {
    // Built afresh for each beat, so a pace set by accelarateHeart() is taken up from the next
    // round. A round lasts 3.3 s at first, 1.6 s after one entry and 1.1 s after two.
    container->run(sequence(delay(heartDelay), FShake::actionWithDuration(heartShakeTime, heartStrength),
                            call([this] { heart(); })));
}

void greyfallow_p57::accelarateHeart() {
    if (scareCount == 1) {
        heartDelay = 1.5s;
        heartStrength = 3;
        heartShakeTime = 0.1s;
    } else if (scareCount == 2) {
        heartDelay = 1s;
        heartStrength = 10;
        heartShakeTime = 0.1s;
    }
}

// A finger that rests in the corner as the page turns away is never lifted for it, and would set the scare off over
// the next page.
void greyfallow_p57::triggerScare() {
    if (isLeaving())
        return;
    scared = true;
    playSound(zombie);
    playSound(dead);
    wennaView->animate();
    runOnText(fadeOut(0.5s));
    lantern->setOpacity(150);
    room->setPosition(roomRest);
    room->run(scaleTo(1.5s, 0.9f));
    // These stops end the ambience chain and the heartbeat. They must come before the runs below,
    // which they would otherwise cancel.
    stopAllActions();
    container->stopAllActions();
    container->run(FShake::actionWithDuration(2s, 35, 35));
    container->run(sequence(delay(1.7s), scaleTo(0.7s, 1.8f)));
    container->run(sequence(delay(1.7s), moveBy(0.7s, {0, 500})));
    // Counted from the scare, the zoom and lift run from 1.7 s to 2.4 s, this fade is done at 2 s,
    // and the turn starts at 4 s.
    container->run(sequence(fadeOut(2s), delay(2s), call([this] { fadeTurn(3s); })));
    QORFlashlight::switchFlash(true);
    engine::device::vibrate(0.5s);
    const auto off = [] { return call([] { QORFlashlight::switchFlash(false); }); };
    run(sequence(delay(0.2s), off(), delay(0.3s), off(), delay(0.2s), off()));
}
