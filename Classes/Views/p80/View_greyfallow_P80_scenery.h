/*
 * Gives two pieces of scenery one routine for waiting and exploding; they differ in nothing but
 * the skeleton name they pass up. onEnter must load that skeleton before explosion() can play on
 * it.
 */
#pragma once

#include "Views/ElementView.h"

/// Scenery that waits in its "start" loop until Corley's sequence blows it up.
class View_greyfallow_P80_scenery : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(skeletonName);
        spine->loop(0, "start");
    }

    /// Leaves it smouldering in its "end" loop.
    void explosion() {
        spine->play(0, "explode");
        spine->queue(0, "repose");
        spine->queueLoop(0, "end");
    }

protected:
    explicit View_greyfallow_P80_scenery(std::string_view skeleton) : skeletonName(skeleton) {}

private:
    // Refers to the caller's characters without copying them, so pass a literal or other text that
    // outlives this object.
    const std::string_view skeletonName;
};

class View_greyfallow_P80_bush : public View_greyfallow_P80_scenery {
public:
    View_greyfallow_P80_bush() : View_greyfallow_P80_scenery("spine_grevel_p80_bush") {}
};

class View_greyfallow_P80_forest : public View_greyfallow_P80_scenery {
public:
    View_greyfallow_P80_forest() : View_greyfallow_P80_scenery("spine_grevel_p80_forest") {}
};

using View_greyfallow_P80_bushReader = QORReader<View_greyfallow_P80_bush>;
using View_greyfallow_P80_forestReader = QORReader<View_greyfallow_P80_forest>;
