/*
 * Carries an action from start to stop and turns the time passed into fractions of its length.
 */
#include "actions/Action.h"

namespace engine {

void Action::start(Node& target) {
    node = &target;
    ++runs;
    onStart();
}

void Action::stop() {
    if (!node)
        return;
    // Comes before the node is cleared, since onStop may still use target().
    onStop();
    node = nullptr;
}

void IntervalAction::advance(float dt) {
    const unsigned run = runNumber();
    // A new run number means a restart, so the time counts from zero again.
    if (std::exchange(timedRun, run) != run)
        elapsed = {};
    elapsed += Seconds(dt);

    const bool ends = elapsed + timeTolerance >= length;
    seek(ends ? 1 : static_cast<float>(elapsed / length));
    // The step may have stopped this action and started it anew; that new run must not be ended
    // here.
    if (ends && isInRun(run))
        stop();
}

void IntervalAction::seek(float fraction) {
    if (isRunning())
        onStep(fraction);
}

} // namespace engine
