#pragma once

#include "Views/TiltSceneView.h"

/// The farm in March, swinging with the device. Its page hangs the chimney smoke on the bone "smoke".
class View_greyfallow_P24_farm : public TiltSceneView {
public:
    View_greyfallow_P24_farm()
        : TiltSceneView(
              {.skeleton = "spine_grevel_p24_farm_march",
               .loops = {{3, "repose_bush"}, {2, "repose_plant1"}, {1, "repose_plant2"}, {0, "repose_plant3"}},
               .parallax = [] { return BoneParallax{.right = 530, .left = -470, .top = 180, .bottom = -520}; }}) {}

    engine::Vec2 getSmokeBone() const { return smoke.worldPosition(); }

private:
    void setUpScene() override {
        spine->play(4, "start_null");
        spine->queue(4, "move_null");
        smoke = spine->bone("smoke");
    }

    engine::Bone smoke;
};

using View_greyfallow_P24_farmReader = QORReader<View_greyfallow_P24_farm>;
