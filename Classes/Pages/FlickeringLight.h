#pragma once

#include "Widgets/QORCracklingLight.h"
#include "Widgets/QORLight.h"

/// A point light on one picture whose brightness flickers like a flame.
class FlickeringLight {
public:
    struct Flame {
        engine::Seconds shortest, longest;
        float dimmest, brightest;
    };
    struct Lamp {
        /// Of the cutoff radius.
        float halfRadius;
        float cutoff;
        engine::Color color = engine::white;
    };

    /// Without a picture the flame still burns, so that whoever reads its brightness sees it change.
    void light(engine::Node* picture, const Lamp& lamp, const Flame& flame) {
        lit = picture;
        kindle(flame);
        if (!lit)
            return;
        QORLight::init(lit);
        QORLight::setLightHalfRadius(lit, lamp.halfRadius);
        QORLight::setLightCutoffRadius(lit, lamp.cutoff);
        QORLight::setLightColor(lit, lamp.color);
    }

    /// Starts the flame anew, from its dimmest.
    void kindle(const Flame& flame) { flicker.setup(flame.shortest, flame.longest, flame.dimmest, flame.brightest); }

    /// Advances the flame by a frame; the picture shows `share` of it. Returns the flame's own brightness.
    float update(float dt, float share = 1) {
        flame = flicker.update(dt);
        if (lit)
            QORLight::setBrightness(lit, flame * share);
        return flame;
    }

    /// In the picture's own space.
    void place(engine::Vec2 position, float depth = 400) {
        if (lit)
            QORLight::setLightPos(lit, position, depth);
    }
    void reach(float cutoff) {
        if (lit)
            QORLight::setLightCutoffRadius(lit, cutoff);
    }

    float brightness() const { return flame; }

private:
    engine::Node* lit = nullptr;
    QORCracklingLight flicker;
    float flame = 0;
};
