#pragma once

#include "Views/ScrubView.h"
#include "particles/ParticleSystem.h"

/// A window that opens while a finger is held; its chimney smoke rides on the bone "NULL_well".
class View_greyfallow_P69_window : public ScrubView {
public:
    View_greyfallow_P69_window()
        : ScrubView({.skeleton = "spine_grevel_p69_window", .track = 1, .parameter = "tap69"}) {}

    void onEnter() override;
    void update(float dt) override;

private:
    engine::ParticleSystem* smoke = nullptr;
    engine::Bone smokeBone;
};

using View_greyfallow_P69_windowReader = QORReader<View_greyfallow_P69_window>;
