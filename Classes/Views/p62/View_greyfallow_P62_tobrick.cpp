/*
 * Turns touches into acts: the first plays "tap" on track 1, and later ones work through the rows
 * of `stages` in order, each row run as a sequence of pieces with drawn pauses between them.
 * sinceStage spaces the stages and nextStage picks the row.
 */
#include "Views/p62/View_greyfallow_P62_tobrick.h"

using namespace engine;

namespace {

// An empty animation marks an unused slot and ends its row.
struct Piece {
    std::string_view animation;
    int track;
};

/// Each piece has a track of its own, so that everything torn off stays off.
constexpr std::array<std::array<Piece, 3>, 6> stages = {{
    {{{"skin4", 5}, {"skin9", 10}, {}}},
    {{{"skin10", 11}, {"ear2", 13}, {"skin1", 2}}},
    {{{"skin7", 8}, {"skin8", 9}, {"tooth", 16}}},
    {{{"skin5", 6}, {"skin6", 7}, {"ear1", 12}}},
    {{{"skin3", 4}, {"ear3", 14}, {}}},
    {{{"skin2", 3}, {"ear4", 15}, {}}},
}};

constexpr Gap shortPause{0.3s, 0.9s};
constexpr Gap longPause{1s, 1.5s};

} // namespace

void View_greyfallow_P62_tobrick::onEnter() {
    ElementView::onEnter();
    showsEnd = name() == "p63";
    loadSkeleton("spine_grevel_p62_tobrick_rip");
    spine->loop(0, "repose");
    spine->play(1, showsEnd ? "end" : "start");
    spine->setMix("tap", "end", 0.3s);
    sinceStage = 0s;
}

bool View_greyfallow_P62_tobrick::onTouchBegan(Touch&) {
    if (showsEnd || !hasSkeleton())
        return true;
    if (std::exchange(firstTouch, false)) {
        spine->play(1, "tap");
        spine->queueLoop(1, "end");
        // So that the next touch starts the first stage at once.
        sinceStage += 5s;
    } else if (sinceStage > 1.5s) {
        sinceStage = 0s;
        if (nextStage < static_cast<int>(stages.size()))
            playStage(nextStage);
        // Goes on counting past the last row, where the size check keeps further touches from
        // playing anything.
        ++nextStage;
    }
    return true;
}

void View_greyfallow_P62_tobrick::playStage(int stage) {
    std::vector<Step> steps;
    // A row of three waits 0.3 to 0.9 s before its second piece and 1 to 1.5 s before its third.
    const Gap pauses[] = {shortPause, longPause};
    for (std::size_t i = 0; i < stages[stage].size() && !stages[stage][i].animation.empty(); ++i) {
        if (i > 0)
            steps.push_back(delay(pauses[i - 1].draw()));
        const Piece piece = stages[stage][i];
        // The piece is captured by value because the call runs after this loop has ended.
        steps.push_back(call([this, piece] { spine->play(piece.track, piece.animation); }));
    }
    run(sequence(std::move(steps)));
}
