#pragma once

#include "base/Geometry.h"
#include "render/Blend.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Each particle draws its own value from mean - variance to mean + variance.
struct Varied {
    float mean = 0;
    float variance = 0;
};

/// Red, green, blue and straight alpha, each from 0 to 1.
using Tint = std::array<float, 4>;
using VariedTint = std::array<Varied, 4>;

/// What living particles do when their emitter moves.
enum class PositionType {
    Free,     ///< They stay where they are in the world.
    Relative, ///< They stay where they are in the emitter's parent.
    Grouped   ///< They move with it.
};

/// What a particle file holds. Times are seconds; directions are degrees anticlockwise from the x axis.
struct EmitterSettings {
    enum class Motion { Gravity, Radius };

    /// As an end size or an end radius.
    static constexpr float sameAsStart = -1;
    /// Room for the total is made before the first step, so a damaged file must not ask for millions.
    static constexpr int maxParticles = 20'000;

    /// Nothing when the file is missing (reported) or describes no emitter (logged).
    static std::optional<EmitterSettings> fromFile(std::string_view path);

    /// Births a second: as many as keep the total alive.
    float emissionRate() const;

    int totalParticles = 0;
    /// Negative is endless.
    float duration = -1;
    Varied life;

    PositionType positionType = PositionType::Free;
    Vec2 sourcePosition;
    Vec2 positionVariance;
    Varied angle;

    Motion motion = Motion::Gravity;
    Vec2 gravity;
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    Varied startRadius;
    Varied endRadius;
    Varied orbitSpeed;

    std::string textureFile;
    Blend blend;
    VariedTint startTint;
    VariedTint endTint;
    Varied startSize;
    Varied endSize;
    /// Clockwise, like a node's rotation.
    Varied startSpin;
    Varied endSpin;
};

} // namespace engine
