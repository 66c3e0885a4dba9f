#pragma once

#include "Pages/InkFliesPage.h"
#include "Pages/Swarm.h"
#include "Views/units/View_greyfallow_P32_generic_bug.h"
#include "base/Log.h"

/// The floor creaks louder the longer the reader rubs, and once the flies are out, bugs cross the page for good.
class greyfallow_p18 : public InkFliesPage {
public:
    greyfallow_p18()
        : InkFliesPage({.inkSound = "fx_greyfallow_p18_rasca_viscoso", .cue = "tap_p18", .thirdStage = 2.3f}) {}

    bool init() override {
        if (!InkFliesPage::init())
            return false;
        // The floor of the attic page, which this page borrows.
        floor = audio().loadAndPlayFX("fx_greyfallow_p77_floor", true);
        floor.setVolume(0);
        registerReaders<View_greyfallow_P32_generic_bugReader>();
        return true;
    }

    void onEnter() override {
        InkFliesPage::onEnter();
        Node* container = find("container");
        enlistUnits<View_greyfallow_P32_generic_bug>(swarm, container, {"bug01", "bug04", "bug05"});
        swarm.setSpawnZone(container ? container->find("spawnZone") : nullptr);
        // Given the wrong way round, which the spawner does not mind.
        swarm.rateMaxSpawn(1.5s);
        swarm.rateMinSpawn(2s);
        setSwipe({.tablet = 0.55f});
    }

    // The floor only ever grows louder: it stays where it was when the finger lifts.
    void update(float dt) override {
        InkFliesPage::update(dt);
        const float volume = floor.getVolume();
        swarm.update(dt);
        if (touching) {
            floor.setVolume(std::clamp(volume + 0.7f * dt, 0.f, 1.f));
            advanceStages(dt);
        }
        engine::log("{:f}", volume);
    }

private:
    void onSecondStage() override { swarm.start(); }

    FMOD::Channel floor;
    QORZergSpawner swarm;
};

using greyfallow_p18Reader = QORReader<greyfallow_p18>;
