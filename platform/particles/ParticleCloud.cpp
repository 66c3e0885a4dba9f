#include "particles/ParticleCloud.h"

#include "base/Random.h"

namespace engine {
namespace {

float draw(Varied value) {
    return value.variance == 0 ? value.mean : value.mean + value.variance * (2 * randomFraction() - 1);
}

Tint draw(const VariedTint& tint) {
    Tint drawn{};
    std::ranges::transform(tint, drawn.begin(), [](Varied channel) { return std::clamp(draw(channel), 0.f, 1.f); });
    return drawn;
}

Particle::Span<float> drawLengths(Varied start, Varied end) {
    const float first = std::max(draw(start), 0.f);
    return {first, end.mean == EmitterSettings::sameAsStart ? first : std::max(draw(end), 0.f)};
}

Vec2 direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

Particle bear(const EmitterSettings& settings, Vec2 home, float life) {
    Particle born{.life = life, .home = home};
    born.position.x = draw(Varied{settings.sourcePosition.x, settings.positionVariance.x});
    born.position.y = draw(Varied{settings.sourcePosition.y, settings.positionVariance.y});
    born.tint = {draw(settings.startTint), draw(settings.endTint)};
    born.size = drawLengths(settings.startSize, settings.endSize);
    born.spin = {draw(settings.startSpin), draw(settings.endSpin)};

    const float angle = radians(draw(settings.angle));
    if (settings.motion == EmitterSettings::Motion::Gravity) {
        born.velocity = direction(angle) * draw(settings.speed);
        born.radialAcceleration = draw(settings.radialAcceleration);
        born.tangentialAcceleration = draw(settings.tangentialAcceleration);
    } else {
        born.orbitCenter = born.position;
        born.orbitAngle = angle;
        born.orbitSpeed = radians(draw(settings.orbitSpeed));
        born.radius = drawLengths(settings.startRadius, settings.endRadius);
    }
    return born;
}

void fall(Particle& particle, Vec2 gravity, float dt) {
    Vec2 acceleration = gravity;
    if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
        const auto [x, y] = particle.position;
        if (const float distance = std::sqrt(x * x + y * y); distance > 0) {
            const Vec2 pull = Vec2{x, y} * particle.radialAcceleration + Vec2{-y, x} * particle.tangentialAcceleration;
            acceleration += pull / distance;
        }
    }
    // Exact under gravity alone, so the long steps of a pre-warm trace the same arc as frames do.
    particle.position += (particle.velocity + acceleration * (dt / 2)) * dt;
    particle.velocity += acceleration * dt;
}

void orbit(Particle& particle) {
    const float angle = particle.orbitAngle + particle.orbitSpeed * particle.age;
    particle.position = particle.orbitCenter + direction(angle) * particle.current(particle.radius);
}

void live(Particle& particle, const EmitterSettings& settings, float dt) {
    particle.age += dt;
    if (settings.motion == EmitterSettings::Motion::Gravity)
        fall(particle, settings.gravity, dt);
    else
        orbit(particle);
}

} // namespace

void ParticleCloud::clear() {
    living.clear();
    owed = 0;
}

void ParticleCloud::advance(const EmitterSettings& settings, float dt) {
    std::erase_if(living, [dt](const Particle& particle) { return particle.age + dt >= particle.life; });
    for (Particle& particle : living)
        live(particle, settings, dt);
}

void ParticleCloud::emit(const EmitterSettings& settings, Vec2 home, float emitting, float dt) {
    const float rate = settings.emissionRate();
    if (rate <= 0 || emitting <= 0)
        return;

    const float due = std::floor(owed + rate * emitting);
    owed = std::clamp(owed + rate * emitting - due, 0.f, 1.f);

    // When not all fit, the latest are taken: they are the likeliest to outlive the step.
    const int room = settings.totalParticles - static_cast<int>(living.size());
    const int births = static_cast<int>(std::min(due, static_cast<float>(room)));
    for (int younger = births - 1; younger >= 0; --younger) {
        const float age = dt - emitting + (owed + static_cast<float>(younger)) / rate;
        if (const float life = draw(settings.life); age < life)
            live(living.emplace_back(bear(settings, home, life)), settings, age);
    }
}

void ParticleCloud::moveHomes(const Transform& transform) {
    for (Particle& particle : living)
        particle.home = transform * particle.home;
}

} // namespace engine
