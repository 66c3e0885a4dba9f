#pragma once

#include "Views/ScrubView.h"

/// The floor creaks open under a held finger and shakes its parent, harder the longer the hold.
class View_greyfallow_P77_floor : public ScrubView {
public:
    View_greyfallow_P77_floor() : ScrubView({.skeleton = "spine_grevel_p77_floor", .track = 0}) {}

    void onEnter() override;
    /// One half-second shake of the parent at the present strength; each one starts the next.
    void sceneVibration();

private:
    void onHold(float dt) override { holdLevel = std::clamp(holdLevel + 2 * dt, 0.f, 5.f); }
    void onRewind(float dt) override { holdLevel = std::clamp(holdLevel - 1.2f * dt, 0.f, 5.f); }
    // Only the first hold plays fast.
    void onRewound() override { spine->setTimeScale(1); }

    float holdLevel = 0;
};

using View_greyfallow_P77_floorReader = QORReader<View_greyfallow_P77_floor>;
