/*
 * Runs a timed sound bed and a bug swarm, then a one-shot zoom. init queues three repeating sounds
 * as actions on the page, onEnter sets up the swarm and update feeds it frame time. The first
 * touch stops the page's actions, which ends the sounds, and hands over to actions on the
 * container, the last of which calls showHands.
 */
#include "Pages/story/greyfallow_p39.h"

#include "base/Random.h"

using namespace engine;

bool greyfallow_p39::init() {
    if (!BookPage::init())
        return false;
    knock = loadSound("fx_greyfallow_p39_golpe");
    atticSound = loadSound("fx_greyfallow_p39_attic");
    voices = loadSound("fx_greyfallow_p39_voces");
    // Queued before the page is on stage, so they count from its entry.
    _launchFx(knock, 15s);
    _launchFx(atticSound, 9s);
    _launchFx(voices, 5s);
    registerReaders<View_greyfallow_P39_atticReader, View_greyfallow_P34_bugReader>();
    return true;
}

void greyfallow_p39::onEnter() {
    BookPage::onEnter();
    cue("Pgs", 39);
    setSwipe({.tablet = 0.55f});
    swarm.rateMinSpawn(1s);
    swarm.rateMaxSpawn(2s);
    Node* container = find("container");
    enlistUnits<View_greyfallow_P34_bug>(swarm, container ? container->find("bugs") : nullptr,
                                         {"minibug01", "minibug02", "minibug03", "minibug04", "minibug05"});
    swarm.setSpawnZone(container ? container->find("zoneSpawn") : nullptr);
    swarm.start();
}

void greyfallow_p39::onExitTransitionStarted() {
    BookPage::onExitTransitionStarted();
    stopAllActions();
}

void greyfallow_p39::update(float dt) {
    BookPage::update(dt);
    swarm.update(dt);
}

// Later touches are still claimed but change nothing, since armed is never set again.
bool greyfallow_p39::onTouchBegan(Touch&) {
    if (!armed)
        return true;
    armed = false;
    stopAllActions();
    if (Node* container = find("container")) {
        container->run(sineInOut(scaleTo(7s, 1.5f)));
        container->run(sineInOut(moveBy(7s, {0, 200})));
        // The hands come 2 s into the 7 s zoom, so they appear while the picture is still moving.
        container->run(after(2s, [this] { showHands(); }));
    }
    cue("Pgs", 39.1f);
    return true;
}

// The voices never come back.
void greyfallow_p39::showHands() {
    Node* container = find("container");
    if (auto* attic = container->find<View_greyfallow_P39_attic>("attic"))
        attic->handAppear();
    if (auto* attic = container->find<View_greyfallow_P39_attic>("attic2")) {
        attic->handAppear();
        // Counted from the hands, not from page entry: after a touch at 0 s the attic sound
        // returns at 11 s and the knock at 17 s.
        _launchFx(knock, 15s);
        _launchFx(atticSound, 9s);
    }
}

void greyfallow_p39::_launchFx(const FMOD::OwnedSound& sound, Seconds first) {
    playRepeatedly(sound, first, {8s, 6s});
}
