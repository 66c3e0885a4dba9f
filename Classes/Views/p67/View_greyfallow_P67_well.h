#pragma once

#include "Views/ElementView.h"
#include "particles/ParticleSystem.h"

/// Boys haul a bucket up the well: three long leftward drags play the three pulls, each with the pulley. At rest
/// the arm and the eye answer a touch once, with a splash. The making-of copy ("well_sketchbook") only rests.
class View_greyfallow_P67_well : public ElementView {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// The pull of the current stage; the stage moves on when it ends.
    void animate();

private:
    static constexpr int restStage = 3;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;

    void splashOnce(bool& played, int track, std::string_view act, engine::Seconds wait);

    int pullStage = 0;
    std::vector<engine::ParticleSystem*> drops;
    std::vector<engine::Bone> dropBones;
    bool tracking = false;
    engine::Ref<engine::Touch> trackedTouch;
    float swipeStartX = 0;
    bool armPlayed = false;
    bool eyePlayed = false;
    bool sketchbook = false;
    FMOD::OwnedSound pulley;
    FMOD::OwnedSound splash;
};

using View_greyfallow_P67_wellReader = QORReader<View_greyfallow_P67_well>;
