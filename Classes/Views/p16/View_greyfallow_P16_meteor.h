/*
 * Moves the meteor through numbered poses, one for each call of animate(), with step holding the
 * number of the next.
 */
#pragma once

#include "Views/MaskedMeteorView.h"

/// The meteor under the storm: each strike plays its next step on the meteor and its outline.
class View_greyfallow_P16_meteor : public MaskedMeteorView {
public:
    View_greyfallow_P16_meteor()
        : MaskedMeteorView({.skeleton = "spine_grevel_p16_meteor",
                            .idle = "start",
                            .glowNode = "shine_particle",
                            .prewarmSteps = 2000,
                            .prewarmStep = engine::Seconds{0.13},
                            .glowAt = {30, 0},
                            .tabletY = 5,
                            .phoneY = 0}) {}

    void animate() {
        // The number is taken before onBoth runs, so both copies get the same strike. The first
        // call plays "strike_01", queues the loop "repose_01" and leaves step at 2.
        const int n = step++;
        onBoth([n](engine::Skeleton& copy) {
            copy.play(0, fmt::format("strike_0{}", n));
            copy.queueLoop(0, fmt::format("repose_0{}", n));
        });
    }

private:
    int step = 1;
};

using View_greyfallow_P16_meteorReader = QORReader<View_greyfallow_P16_meteor>;
