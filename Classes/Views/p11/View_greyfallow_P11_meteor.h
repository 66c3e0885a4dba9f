/*
 * Configures a masked meteor with its glow and turns one touch into a reaction shared by its
 * skeleton copies.
 */
#pragma once

#include "Views/MaskedMeteorView.h"

/// The first touch anywhere makes the meteor shrink, outline and glow alike.
class View_greyfallow_P11_meteor : public MaskedMeteorView {
public:
    View_greyfallow_P11_meteor()
        : MaskedMeteorView({.skeleton = "spine_grevel_p11_meteor",
                            .idle = "start",
                            .outerGlow = "glow",
                            .glowNode = "shines",
                            .glowAt = {10, 335},
                            .tabletY = 0,
                            .phoneY = 9}) {}

private:
    bool onTouchBegan(engine::Touch&) override {
        // Once the ready state is taken, later touches change nothing here, though the handler
        // still returns true.
        if (takeReady())
            onBoth([](engine::Skeleton& copy) {
                // "repose" is queued on the same track, so it takes over when "shrink" ends.
                copy.play(0, "shrink");
                copy.queueLoop(0, "repose");
            });
        return true;
    }
};

using View_greyfallow_P11_meteorReader = QORReader<View_greyfallow_P11_meteor>;
