#pragma once

#include "Views/ElementView.h"
#include "Views/p14/View_greyfallow_P14_meteor.h"

/// Bursts once when tapped: its puffs fly, and the steam and the meteor's glow die down.
class View_greyfallow_P14_globule : public ElementView {
public:
    void onEnter() override;

private:
    bool onTouchBegan(engine::Touch& touch) override;

    engine::ParticleSystem* explosion = nullptr;
    engine::ParticleSystem* puff = nullptr;
    FMOD::OwnedSound burst = loadSound("fx_greyfallow_p14_globule");
};

using View_greyfallow_P14_globuleReader = QORReader<View_greyfallow_P14_globule>;
