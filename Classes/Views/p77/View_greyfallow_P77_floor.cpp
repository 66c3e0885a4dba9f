/*
 * Shakes the parent in half-second bursts, each reading the hold level as it starts, so a change
 * is felt from the next burst on.
 */
#include "Views/p77/View_greyfallow_P77_floor.h"

#include "Core/FShake.h"

using namespace engine;

void View_greyfallow_P77_floor::onEnter() {
    ScrubView::onEnter();
    spine->play(0, "start");
    spine->setMixBothWays("start", "tap", 0.3s);
    spine->setTimeScale(2.3f);
    sceneVibration();
}

// Without a parent the chain ends here.
void View_greyfallow_P77_floor::sceneVibration() {
    if (Node* shaken = parent())
        shaken->run(sequence(FShake::actionWithDuration(0.5s, holdLevel), call([this] { sceneVibration(); })));
}
