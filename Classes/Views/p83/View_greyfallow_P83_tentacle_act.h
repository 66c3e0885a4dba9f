/*
 * Drives three views from one constant row each: the skeleton, the loop it idles in and what
 * follows "tentacle". Everything plays on track 0, so tentacle() cuts the idle loop short, and a
 * queued "start" waits until "tentacle" is over. onEnter must have loaded the skeleton first.
 */
#pragma once

#include "Views/ElementView.h"

/// The well, the tentacle that rises from it and the fish it catches: each plays "tentacle" when the well is tapped,
/// then does what its row says.
class View_greyfallow_P83_tentacle_act : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(row.skeleton);
        spine->loop(0, row.idle);
    }

    void tentacle() {
        spine->play(0, "tentacle");
        if (row.then == Then::LoopStart)
            spine->queueLoop(0, "start");
        else if (row.then == Then::StartOnce)
            spine->queue(0, "start");
    }

protected:
    // LoopStart goes back to an endless "start", StartOnce plays it a single time, and Hold queues
    // nothing after "tentacle".
    enum class Then { LoopStart, StartOnce, Hold };
    struct Act {
        // Both texts are referred to, not copied, so they must outlive the view; the rows below
        // pass literals.
        std::string_view skeleton;
        std::string_view idle;
        Then then;
    };

    explicit View_greyfallow_P83_tentacle_act(Act row) : row(row) {}

private:
    const Act row;
};

class View_greyfallow_P83_well : public View_greyfallow_P83_tentacle_act {
public:
    View_greyfallow_P83_well()
        : View_greyfallow_P83_tentacle_act({"spine_grevel_p83_well", "start", Then::LoopStart}) {}
};

class View_greyfallow_P83_tentacle : public View_greyfallow_P83_tentacle_act {
public:
    View_greyfallow_P83_tentacle()
        : View_greyfallow_P83_tentacle_act({"spine_grevel_p83_tentacle", "start", Then::StartOnce}) {}
};

class View_greyfallow_P83_fish_tentacle : public View_greyfallow_P83_tentacle_act {
public:
    View_greyfallow_P83_fish_tentacle()
        : View_greyfallow_P83_tentacle_act({"spine_grevel_p83_fish3", "repose", Then::Hold}) {}
};

using View_greyfallow_P83_wellReader = QORReader<View_greyfallow_P83_well>;
using View_greyfallow_P83_tentacleReader = QORReader<View_greyfallow_P83_tentacle>;
using View_greyfallow_P83_fish_tentacleReader = QORReader<View_greyfallow_P83_fish_tentacle>;
