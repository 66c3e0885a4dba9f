#pragma once

#include "Views/ElementView.h"
#include "particles/ParticleSystem.h"

/// The bolt: each strike thunders, and where it lands the page's sparks burst.
class View_greyfallow_P16_lightning : public ElementView {
public:
    void onEnter() override;

    /// The next strike. The side bursts shrink with each of the first five; the sixth blows up.
    void animate(engine::ParticleSystem* strike, engine::ParticleSystem* left, engine::ParticleSystem* right,
                 engine::ParticleSystem* explode);

    /// Where the bolt ends, in the skeleton's space.
    engine::Vec2 getEndLightningPos() const { return end.worldPosition(); }

private:
    int step = 1;
    engine::Bone end;
    FMOD::OwnedSound thunder1 = loadSound("fx_greyfallow_p16_thunderbolt_1");
    FMOD::OwnedSound thunder2 = loadSound("fx_greyfallow_p16_thunderbolt_2");
};

using View_greyfallow_P16_lightningReader = QORReader<View_greyfallow_P16_lightning>;
