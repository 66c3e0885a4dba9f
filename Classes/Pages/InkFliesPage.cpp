/*
 * Four particle systems are stopped on entry and started again by a stage clock. The clock moves
 * only by the time handed to advanceStages, so time that a page does not pass in does not count.
 */
#include "Pages/InkFliesPage.h"

using namespace engine;

void InkFliesPage::onEnter() {
    BookPage::onEnter();
    Node* container = find("container");
    if (!container)
        return;
    scratchRect = container->find("scratchRect");
    // Names count from 1 and slots from 0, so "flies1" is swarms[0]. A missing system leaves a
    // null slot, which release skips.
    for (int i = 0; i < 4; ++i)
        if ((swarms[i] = container->find<ParticleSystem>(fmt::format("flies{}", i + 1))))
            swarms[i]->stop();
    if (auto* ink = container->find<QORBlob>("scratch"))
        ink->setFX(flies.inkSound);
    stageDone = {};
}

void InkFliesPage::onExit() {
    cue(flies.cue, 0);
    BookPage::onExit();
}

// The rectangle's box is taken as it stands in its parent, as the page and its container share one space.
void InkFliesPage::onTouchMoved(Touch& touch) {
    if (scratchRect && scratchRect->boundingBox().contains(touch.location()))
        touching = true;
}

void InkFliesPage::advanceStages(float dt) {
    const auto release = [this](std::initializer_list<int> which) {
        for (int i : which)
            if (swarms[i])
                swarms[i]->restart();
    };
    stageTimer += dt;
    // The else chain runs one stage a call: if the first call brings 1.5 s, it releases slot 0,
    // and slot 1 follows on the next call.
    if (!stageDone[0] && stageTimer >= 0.3f) {
        stageDone[0] = true;
        release({0});
    } else if (!stageDone[1] && stageTimer >= 1.3f) {
        stageDone[1] = true;
        release({1});
        cue(flies.cue, 1);
        onSecondStage();
    } else if (!stageDone[2] && stageTimer >= flies.thirdStage) {
        stageDone[2] = true;
        release({2, 3});
    }
}
