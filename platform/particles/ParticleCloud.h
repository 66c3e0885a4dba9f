#pragma once

#include "particles/EmitterSettings.h"

#include <span>
#include <vector>

namespace engine {

/// Only motion is stepped. Colour, size and spin follow from the age, and are worked out when drawing.
struct Particle {
    template <class T>
    struct Span {
        T start{};
        T end{};
    };

    float age = 0;
    float life = 0;
    /// Where the emitter stood at the birth, in the space that the particle keeps still in.
    Vec2 home;
    /// Relative to `home`, along the emitter's axes.
    Vec2 position;

    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    Vec2 orbitCenter;
    float orbitAngle = 0;
    float orbitSpeed = 0;
    Span<float> radius;

    Span<Tint> tint;
    Span<float> size;
    Span<float> spin;

    float current(Span<float> span) const { return span.start + (span.end - span.start) * (age / life); }
    float currentTint(std::size_t channel) const { return current({tint.start[channel], tint.end[channel]}); }
};

/// The living particles of one emitter, oldest first.
class ParticleCloud {
public:
    /// Makes room, so that stepping never allocates.
    void reserve(std::size_t count) { living.reserve(count); }
    void clear();

    /// Moves and ages everything by `dt`, and drops the dead.
    void advance(const EmitterSettings& settings, float dt);

    /// Adds what is born in the first `emitting` seconds of a step of `dt` that has just been made. Each particle is
    /// aged from its own moment of birth, so a long step leaves a stream, not a clump.
    void emit(const EmitterSettings& settings, Vec2 home, float emitting, float dt);

    void moveHomes(const Transform& transform);

    std::span<const Particle> particles() const { return living; }

private:
    std::vector<Particle> living;
    /// The fraction of a particle that earlier steps left over.
    float owed = 0;
};

} // namespace engine
