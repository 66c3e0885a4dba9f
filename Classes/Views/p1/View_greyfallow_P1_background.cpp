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
    // The title step answers at its event alone. The others answer at their end, and at a "title" that they happen
    // to key, which they do not wait for.
    if (step == 3)
        return whenEvent(entry, "title", [done = std::move(done)] { callIfSet(done); });
    whenEnded(entry, [done] { callIfSet(done); });
    entry.onEvent([done = std::move(done)](std::string_view event) {
        if (event == "title")
            callIfSet(done);
    });
}

void View_greyfallow_P1_background::setPageBackward(Callback done, int step) {
    if (step == 0)
        return wait(std::move(done), 0.5s);
    const TrackEntry entry = spine->play(0, fmt::format("tap{}_inverse", step - 1));
    if (step != 4)
        whenEnded(entry, [done] { callIfSet(done); });
}

void View_greyfallow_P1_background::setPageGoingRight(Callback done) {
    whenEnded(spine->play(0, "start2"), [done = std::move(done)] { callIfSet(done); });
}

// A plain wait: the page counts on it whether or not the backdrop has its skeleton.
void View_greyfallow_P1_background::wait(Callback done, Seconds time) {
    callAfter(time, [done = std::move(done)] { callIfSet(done); });
}
