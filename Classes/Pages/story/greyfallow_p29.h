#pragma once

#include "Pages/BoneFollower.h"
#include "Pages/BookPage.h"
#include "Pages/Swarm.h"
#include "Views/p29/View_greyfallow_P29_farm.h"
#include "Views/p29/View_greyfallow_P29_front_spine.h"
#include "Views/p29/View_greyfallow_P29_jellyfish.h"
#include "Views/p29/View_greyfallow_P29_tentacle.h"
#include "Views/units/View_greyfallow_P32_generic_bug.h"

/// The farm in April: a jellyfish and the chimney smoke ride on its bones, bugs cross it, and something of many legs
/// is heard every 7 s.
class greyfallow_p29 : public BookPage {
public:
    // Made while the turn that brings it in is still under way, so the creatures are heard during the turn.
    bool init() override {
        if (!BookPage::init())
            return false;
        creaturesSound = loadSound("fx_greyfallow_p29_variosbichos");
        playSound(creaturesSound);
        registerReaders<View_greyfallow_P29_farmReader, View_greyfallow_P29_tentacleReader,
                        View_greyfallow_P29_jellyfishReader, View_greyfallow_P29_front_spineReader,
                        View_greyfallow_P32_generic_bugReader>();
        return true;
    }

    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
        Node* container = find("container");
        if (container) {
            farm = container->find<View_greyfallow_P29_farm>("farm");
            jellyfish = container->find("jellyfish");
            smoke = container->find("smoke");
        }
        placeOnBone(jellyfish, farm, &View_greyfallow_P29_farm::getJellyPos);

        swarm.rateMaxSpawn(3s);
        swarm.rateMinSpawn(1.5s);
        swarm.setSpawnZone(container);
        enlistUnits<View_greyfallow_P32_generic_bug>(swarm, container,
                                                     {"bug01", "bug02", "bug03", "bug04", "bug05", "bug06"});
        swarm.start();
    }

    void update(float dt) override {
        BookPage::update(dt);
        swarm.update(dt);
        if ((soundTimer += dt) >= soundPeriod) {
            soundTimer = 0;
            playSound(creaturesSound);
        }
        placeOnBone(jellyfish, farm, &View_greyfallow_P29_farm::getJellyPos);
        placeOnBone(smoke, farm, &View_greyfallow_P29_farm::getSmokeBone);
    }

private:
    View_greyfallow_P29_farm* farm = nullptr;
    float soundTimer = 0;
    const float soundPeriod = 7;
    Node* jellyfish = nullptr;
    Node* smoke = nullptr;
    FMOD::OwnedSound creaturesSound;
    QORZergSpawner swarm;
};

using greyfallow_p29Reader = QORReader<greyfallow_p29>;
