#include "Views/p67/View_greyfallow_P67_well.h"

#include "Core/QORManager.h"
#include "scene/Screen.h"

using namespace engine;

void View_greyfallow_P67_well::onEnter() {
    ElementView::onEnter();
    pulley = loadSound("fx_greyfallow_p67_pulley");
    splash = loadSound("fx_greyfallow_p67_splash");
    // The page's own entry switches swiping on again after this, so a long swipe still turns the page.
    QORManager::sharedQORManager()->setCanSwipe(false);
    loadSkeleton("spine_grevel_p67_boys");
    spine->play(0, "start");
    spine->loop(1, "repose");
    spine->setMix("repose", "repose2", 1.5s);
    if (name() == "well_sketchbook") {
        spine->loop(1, "repose2");
        sketchbook = true;
        pullStage = restStage;
    }

    drops.clear();
    dropBones.clear();
    for (int i = 0; i < 5; ++i) {
        auto* drop = require<ParticleSystem>(fmt::format("drops{}", i));
        drop->setZ(spine->z() + 1);
        drops.push_back(drop);
        dropBones.push_back(spine->bone(fmt::format("drop{}", i + 1)));
    }
}

void View_greyfallow_P67_well::onExit() {
    stopAllActions();
    ElementView::onExit();
}

void View_greyfallow_P67_well::update(float dt) {
    ElementView::update(dt);
    for (std::size_t i = 0; i < drops.size(); ++i)
        if (dropBones[i])
            drops[i]->setPosition(dropBones[i].worldPosition());
}

void View_greyfallow_P67_well::animate() {
    static constexpr std::array<std::string_view, restStage> pulls{"tap1", "tap2", "tap3"};
    if (pullStage >= restStage)
        return;
    if (pullStage == restStage - 1)
        QORManager::sharedQORManager()->setCanSwipe(true);
    const TrackEntry entry = spine->play(0, pulls[pullStage]);
    entry.onEnd([this] {
        ready = true;
        if (++pullStage == restStage)
            spine->loop(1, "repose2");
    });
    playSound(pulley);
    if (pullStage == 0)
        cue("Pgs", 67.1f);
    else if (pullStage == 1)
        cue("Pgs", 67.2f);
}

// A touch is measured from where it began until it pulls; other fingers are ignored while it is down, and the next
// touch after it has lifted starts afresh, so that a mere tap does not fix the start of every later drag.
bool View_greyfallow_P67_well::onTouchBegan(Touch& touch) {
    if ((!tracking || !trackedTouch->isDown()) && pullStage != restStage) {
        trackedTouch = &touch;
        swipeStartX = touch.location().x;
        tracking = true;
    } else if (pullStage == restStage && !sketchbook) {
        const std::string part = partAt(touch);
        if (part == "arm")
            splashOnce(armPlayed, 2, "arm", 0.6s);
        else if (part == "eye")
            splashOnce(eyePlayed, 3, "eye", 0.7s);
    }
    return true;
}

void View_greyfallow_P67_well::onTouchMoved(Touch& touch) {
    if (&touch != trackedTouch.get() || pullStage == restStage)
        return;
    if (touch.location().x < swipeStartX - 0.1f * engine::visibleSize().width && ready) {
        tracking = false;
        ready = false;
        animate();
    }
}

void View_greyfallow_P67_well::splashOnce(bool& played, int track, std::string_view act, Seconds wait) {
    if (std::exchange(played, true))
        return;
    spine->play(track, act);
    playSoundAfter(splash, wait);
}
