#pragma once

#include "particles/ParticleCloud.h"
#include "scene/Drawable.h"

namespace engine {

/// An emitter and its particles. It runs from the start, and steps itself whenever it is on stage.
class ParticleSystem : public Drawable {
public:
    /// Without settings it emits nothing.
    explicit ParticleSystem(EmitterSettings emitter = {});

    /// Null when the file is missing (reported) or damaged (logged).
    static ParticleSystem* fromFile(std::string_view path);

    /// Whether it emits: not after a stop, nor after its duration.
    bool isRunning() const { return running; }
    /// The living particles live on.
    void stop() { running = false; }
    /// Drops the living particles and starts the duration afresh.
    void restart();

    /// Steps it by hand, so that it is in full flow when it is first seen.
    void prewarm(int steps, Seconds step);

    static constexpr Seconds endless{-1};
    void setDuration(Seconds duration) { settings.duration = duration.count(); }

    /// The most that live at once; the emission follows it. Lowering it kills none, and below 0 counts as 0.
    int totalParticles() const { return settings.totalParticles; }
    void setTotalParticles(int total);

    PositionType positionType() const { return settings.positionType; }
    void setPositionType(PositionType type);

    /// Particles are born within plus or minus the variance around the source position, in the node's space.
    void setSourcePosition(Vec2 position) { settings.sourcePosition = position; }
    Vec2 positionVariance() const { return settings.positionVariance; }
    void setPositionVariance(Vec2 variance) { settings.positionVariance = variance; }

    void setStartSpin(float degrees) { settings.startSpin.mean = degrees; }
    void setEndSpin(float degrees) { settings.endSpin.mean = degrees; }

    std::span<const Particle> particles() const { return cloud.particles(); }
    /// What each particle shows; null when it has no picture, and then nothing is drawn.
    Texture* picture() const { return texture.get(); }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Into the space in which, by the position type, particles keep still.
    Transform localToHome() const;

    EmitterSettings settings;
    Ref<Texture> texture;
    ParticleCloud cloud;
    bool running = true;
    float elapsed = 0;
};

} // namespace engine
