#pragma once

#include "Views/MaskedMeteorView.h"
#include "particles/ParticleSystem.h"

/// Glows until the globule beside it bursts.
class View_greyfallow_P14_meteor : public MaskedMeteorView {
public:
    View_greyfallow_P14_meteor()
        : MaskedMeteorView({.skeleton = "spine_grevel_p14_meteor",
                            .idle = "repose",
                            .glowNode = "shines",
                            .prewarmSteps = 1000,
                            .prewarmStep = engine::Seconds{0.3},
                            .glowAt = {130, 90},
                            .tabletY = -60}) {}

    /// The glow stops emitting; what it has emitted fades by itself.
    void turnOff() {
        if (auto* glow = mask->clippingNode->find<engine::ParticleSystem>("shines"))
            glow->stop();
    }
};

using View_greyfallow_P14_meteorReader = QORReader<View_greyfallow_P14_meteor>;
