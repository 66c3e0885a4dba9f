#include "Views/p1/View_greyfallow_P1_background.h"

using namespace engine;

namespace {

void callIfSet(const std::function<void()>& done) {
    if (done)
        done();
}

} // namespace

void View_greyfallow_P1_background::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p1_backg");
    spine->play(0, "start");
}

void View_greyfallow_P1_background::setPageForward(Callback done, int step) {
    if (step == 0)
        return wait(std::move(done), 2.6s);
    const TrackEntry entry = spine->play(0, fmt::format("tap{}", step));
    // The title step answers at its event alone.
    if (step != 3)
        entry.onEnd([done] { callIfSet(done); });
    entry.onEvent("title", [done] { callIfSet(done); });
}

void View_greyfallow_P1_background::setPageBackward(Callback done, int step) {
    if (step == 0)
        return wait(std::move(done), 0.5s);
    const TrackEntry entry = spine->play(0, fmt::format("tap{}_inverse", step - 1));
    if (step != 4)
        entry.onEnd([done] { callIfSet(done); });
}

void View_greyfallow_P1_background::setPageGoingRight(Callback done) {
    spine->play(0, "start2").onEnd([done = std::move(done)] { callIfSet(done); });
}

// Before the view has entered there is nothing to wait for.
void View_greyfallow_P1_background::wait(Callback done, Seconds time) {
    if (hasSkeleton())
        run(after(time, [done = std::move(done)] { callIfSet(done); }));
}
