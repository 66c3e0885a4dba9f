#pragma once

#include "Views/TiltSceneView.h"
#include "particles/ParticleSystem.h"

/// The farm in September, swinging with the device. Five of its growths answer taps, with a puff from the page's
/// emitter at each and a fall sound when the tap ends; the jellyfish answers three times, the rest once a visit.
/// Its page hangs the emitters and the smoke on its bones.
class View_greyfallow_P42_farm_september : public TiltSceneView {
public:
    View_greyfallow_P42_farm_september();

    engine::Vec2 getAlienplantPos() const { return alienplantBone.worldPosition(); }
    engine::Vec2 getGraytubesPos() const { return grayTubesBone.worldPosition() + engine::Vec2{-70, 50}; }
    engine::Vec2 getJellyfishPos() const { return jellyfishBone.worldPosition() + engine::Vec2{30, -20}; }
    engine::Vec2 getLianaPos() const { return lianaBone.worldPosition() + engine::Vec2{0, -100}; }
    engine::Vec2 getTentaclePos() const { return tentacleBone.worldPosition(); }
    engine::Vec2 getSmokeBone() const { return houseBone.worldPosition() + engine::Vec2{15, 366}; }

private:
    struct Growth {
        std::string_view part;
        int track;
        /// One per answered tap, in turn.
        std::vector<std::string_view> taps;
        std::string_view emitterName;
        engine::ParticleSystem* emitter = nullptr;
        bool ready = true;
        int answered = 0;
    };

    void setUpScene() override;
    bool onTouchBegan(engine::Touch& touch) override;

    void launchTapFx() const { playSound(engine::randomFraction() * 1.9 > 1.0 ? tap1Sound : tap2Sound); }
    void launchFallFx() const { playSound(engine::randomFraction() * 1.9 > 1.0 ? fall1Sound : fall2Sound); }

    // Stable addresses: the end listeners hold on to their growth.
    std::array<Growth, 5> growths;
    engine::Bone alienplantBone, grayTubesBone, jellyfishBone, lianaBone, tentacleBone, houseBone;
    FMOD::OwnedSound tap1Sound, tap2Sound, fall1Sound, fall2Sound;
};

using View_greyfallow_P42_farm_septemberReader = QORReader<View_greyfallow_P42_farm_september>;
