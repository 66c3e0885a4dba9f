/*
 * Loads the skeleton that the node's name selects, plays "start" on entry, and plays "tap" when
 * showTitle asks for the reveal.
 */
#include "Views/p1/View_greyfallow_P1_title.h"

#include "base/Log.h"

using namespace engine;

void View_greyfallow_P1_title::onEnter() {
    ElementView::onEnter();
    engine::log("{}", name());
    loadSkeleton(fmt::format("spine_grevel_p1_{}", name()));
    spine->play(0, "start");
}

void View_greyfallow_P1_title::showTitle(std::function<void()> done) {
    whenEnded(spine->play(0, "tap"), [done = std::move(done)] {
        if (done)
            done();
    });
}
