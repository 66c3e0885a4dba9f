#pragma once

#include "Views/TiltSceneView.h"

/// The farm in April, swinging with the device; five of its plants answer taps, each with its own sound. Its page
/// hangs a jellyfish and the chimney smoke on two of its bones.
class View_greyfallow_P29_farm : public TiltSceneView {
public:
    View_greyfallow_P29_farm();

    engine::Vec2 getJellyPos() const { return jellyfish.worldPosition(); }
    engine::Vec2 getSmokeBone() const { return house.worldPosition() + engine::Vec2{15, 366}; }

    /// How far the April farm swings, which its other layers share.
    static BoneParallax swing() { return {.right = 480, .left = -500, .top = 160, .bottom = -550}; }

private:
    void onEnter() override;

    engine::Bone jellyfish;
    engine::Bone house;
};

using View_greyfallow_P29_farmReader = QORReader<View_greyfallow_P29_farm>;
