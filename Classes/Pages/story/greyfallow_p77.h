#pragma once

#include "Pages/BookPage.h"
#include "Views/p77/View_greyfallow_P77_floor.h"
#include "Views/p77/View_greyfallow_P77_man.h"
#include "particles/ParticleSystem.h"

/// A finger held anywhere opens the floor: bands of sparks widen to the right at their own pace, and the music
/// swells; lifted, the bands narrow and thin out and the music falls back.
class greyfallow_p77 : public BookPage {
public:
    greyfallow_p77() { registerReaders<View_greyfallow_P77_floorReader, View_greyfallow_P77_manReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        initializeParticleSystems();
    }

    void initializeParticleSystems() {
        Node* background = require("background");
        sparks = background->require<engine::ParticleSystem>("Particle_10");
        sparks->stop();
        bands.clear();
        for (std::size_t i = 0; i < speeds.size(); ++i) {
            auto* system = background->require<engine::ParticleSystem>(fmt::format("Particle_{}", i + 1));
            system->stop();
            bands.push_back({system, system->positionVariance().x, system->totalParticles()});
            system->setPositionVariance({0, 0});
            // Each particle keeps one angle, the one that cancels the system's own rotation.
            system->setStartSpin(360 - system->rotation());
            system->setEndSpin(360 - system->rotation());
        }
    }

    void update(float dt) override {
        BookPage::update(dt);
        for (std::size_t i = 0; i < bands.size(); ++i)
            held ? widen(bands[i], speeds[i] * dt) : narrow(bands[i], speeds[i] * dt);
        level = std::clamp(level + (held ? dt : -dt) / 1.5f, 0.f, 1.f);
        volume = level;
        cue("p77_volume", volume);
        if (pause > 0)
            pause -= dt;
    }

    bool onTouchBegan(engine::Touch&) override {
        if (pause > 0)
            return true;
        pause = 0.5f;
        held = true;
        // A band that shrank to nothing would stay empty on every later hold.
        for (const Band& band : bands)
            band.system->setTotalParticles(band.baseCount);
        if (!sparks->isRunning())
            sparks->restart();
        return true;
    }

    void onTouchEnded(engine::Touch&) override {
        held = false;
        if (sparks->isRunning())
            sparks->stop();
    }

private:
    struct Band {
        engine::ParticleSystem* system;
        float widest;
        int baseCount;
    };

    static void widen(const Band& band, float step) {
        engine::ParticleSystem& system = *band.system;
        if (!system.isRunning())
            system.restart();
        if (const engine::Vec2 variance = system.positionVariance(); variance.x < band.widest)
            spread(system, variance.x + step, variance.y);
    }

    static void narrow(const Band& band, float step) {
        engine::ParticleSystem& system = *band.system;
        if (const engine::Vec2 variance = system.positionVariance(); variance.x > 0) {
            const float width = variance.x - step;
            const float share = band.widest > 0 ? width / band.widest : 0;
            system.setTotalParticles(static_cast<int>(static_cast<float>(band.baseCount) * share));
            spread(system, width, variance.y);
        } else if (system.isRunning()) {
            system.stop();
        }
    }

    // The band keeps its left end where the system stands and grows to the right.
    static void spread(engine::ParticleSystem& system, float width, float height) {
        system.setPositionVariance({width, height});
        system.setSourcePosition({width, 0});
    }

    static constexpr std::array<float, 9> speeds{90, 80, 100, 95, 70, 80, 100, 110, 90};

    engine::ParticleSystem* sparks = nullptr;
    std::vector<Band> bands;
    bool held = false;
    float pause = 0;
    float volume = 0;
    float level = 0;
};

using greyfallow_p77Reader = QORReader<greyfallow_p77>;
