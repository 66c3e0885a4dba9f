#include "particles/ParticleSystem.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {
namespace {

Rgba colorOf(const Particle& particle, Rgba nodeTint) {
    const float alpha = particle.currentTint(3);
    const auto scaled = [alpha](float value) { return static_cast<std::uint8_t>(std::lround(value * alpha)); };
    return {scaled(particle.currentTint(0) * nodeTint.r), scaled(particle.currentTint(1) * nodeTint.g),
            scaled(particle.currentTint(2) * nodeTint.b), scaled(nodeTint.a)};
}

Quad quadOf(const Particle& particle, Vec2 center, Rgba color, const Transform& toWorld) {
    const float spin = radians(particle.current(particle.spin));
    const Vec2 right = Vec2{std::cos(spin), -std::sin(spin)} * (particle.current(particle.size) / 2);
    const Vec2 up{-right.y, right.x};
    return {
        Vertex{toWorld * (center - right - up), {0, 1}, color}, Vertex{toWorld * (center + right - up), {1, 1}, color},
        Vertex{toWorld * (center + right + up), {1, 0}, color}, Vertex{toWorld * (center - right + up), {0, 0}, color}};
}

} // namespace

ParticleSystem::ParticleSystem(EmitterSettings emitter) : settings(std::move(emitter)) {
    if (!settings.textureFile.empty())
        texture = TextureCache::instance().load(settings.textureFile);
    setBlend(settings.blend);
    setTotalParticles(settings.totalParticles);
}

ParticleSystem* ParticleSystem::fromFile(std::string_view path) {
    auto settings = EmitterSettings::fromFile(path);
    return settings ? create<ParticleSystem>(std::move(*settings)) : nullptr;
}

void ParticleSystem::restart() {
    running = true;
    elapsed = 0;
    cloud.clear();
}

void ParticleSystem::prewarm(int steps, Seconds step) {
    for (int done = 0; done < steps; ++done)
        update(step.count());
}

void ParticleSystem::setTotalParticles(int total) {
    settings.totalParticles = std::clamp(total, 0, EmitterSettings::maxParticles);
    cloud.reserve(settings.totalParticles);
}

void ParticleSystem::setPositionType(PositionType type) {
    const Transform homeToLocal = localToHome().inverse();
    settings.positionType = type;
    cloud.moveHomes(localToHome() * homeToLocal);
}

Transform ParticleSystem::localToHome() const {
    switch (settings.positionType) {
    case PositionType::Free:
        return localToWorld();
    case PositionType::Relative:
        return localToParent();
    default:
        return {};
    }
}

void ParticleSystem::onEnter() {
    Drawable::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (dt <= 0)
        return;
    cloud.advance(settings, dt);
    if (!running)
        return;

    const bool ends = settings.duration >= 0 && elapsed + dt >= settings.duration;
    cloud.emit(settings, localToHome() * Vec2{}, ends ? settings.duration - elapsed : dt, dt);
    elapsed += dt;
    running = !ends;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture || particles().empty())
        return;
    const Material look = material(texture, toWorld);
    const Rgba nodeTint = tint();
    const Transform homeToLocal = localToHome().inverse();
    // A node of scale 0 has no way back from the world, and nothing to show.
    if (std::isnan(homeToLocal.tx) || (nodeTint.a == 0 && renderer.ignoresTransparent(look)))
        return;

    for (const Particle& particle : particles()) {
        const Vec2 center = homeToLocal * particle.home + particle.position;
        renderer.drawQuad(look, quadOf(particle, center, colorOf(particle, nodeTint), toWorld));
    }
}

} // namespace engine
