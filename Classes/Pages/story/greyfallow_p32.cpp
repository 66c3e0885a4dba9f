/*
 * Fills the farm scene on entry and keeps it moving. onEnter() sets up two swarms and finds the
 * farm layers and the things that ride on them; update() advances the swarms and then puts the
 * riders back on their bones, since a position set once would not follow a moving farm.
 */
#include "Pages/story/greyfallow_p32.h"

using namespace engine;

void greyfallow_p32::onEnter() {
    BookPage::onEnter();
    setSwipe({.tablet = 0.55f, .phone = 0.9f});
    Node* container = find("container");
    if (!container)
        return;

    swarm.rateMaxSpawn(1s);
    swarm.rateMinSpawn(0.5s);
    swarm.setSpawnZone(container);
    // The close creatures have a spawner of their own because they need longer times, 3 s to 4 s
    // against 0.5 s to 1 s, and another spawn zone.
    frontSwarm.rateMaxSpawn(4s);
    frontSwarm.rateMinSpawn(3s);
    frontSwarm.setSpawnZone(container->find("frontSpawn"));
    enlistUnits<View_greyfallow_P32_generic_bug>(
        swarm, container, {"bug01", "bug02", "bug03", "bug04", "bug05", "bug06", "fly", "green", "purple", "ugly"});
    enlistUnits<View_greyfallow_P32_generic_bug>(frontSwarm, container, {"bee", "skull", "vurm"});
    swarm.start();
    frontSwarm.start();

    moveTextInto(container->find("textPH"));

    backFarm = container->find<View_greyfallow_P32_farm_may_back>("farm_back");
    middleFarm = container->find<View_greyfallow_P32_farm_may_mid2>("farm_mid2");
    smoke = container->find("smoke");
    jellyfish = container->find("jellyfish");
    spider = container->find("spider1");
    placeOnBone(jellyfish, middleFarm, &View_greyfallow_P32_farm_may_mid2::getJellyPos);
    // Holds until the first update(), which sets the spider higher by 230 times the farm's scale,
    // or 115 at a scale of 0.5.
    placeOnBone(spider, middleFarm, &View_greyfallow_P32_farm_may_mid2::getSpiderPos);
}

void greyfallow_p32::update(float dt) {
    BookPage::update(dt);
    swarm.update(dt);
    frontSwarm.update(dt);
    placeOnBone(jellyfish, middleFarm, &View_greyfallow_P32_farm_may_mid2::getJellyPos);
    // From the first frame the spider hangs higher, by a lift that scales where its bone's point does not.
    if (spider && middleFarm)
        spider->setPosition(middleFarm->position() + middleFarm->getSpiderPos() + Vec2{0, 230} * middleFarm->scale());
    // The smoke follows the back farm, while the jellyfish and the spider follow the middle one.
    placeOnBone(smoke, backFarm, &View_greyfallow_P32_farm_may_back::getSmokeBone);
}
