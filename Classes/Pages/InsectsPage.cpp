/*
 * The frame update advances the swarm alone; the two sound timers move only when playDueSounds is
 * called with the frame's time.
 */
#include "Pages/InsectsPage.h"

using namespace engine;

bool InsectsPage::init() {
    if (!BookPage::init())
        return false;
    firstSound = loadSound("fx_greyfallow_p37_insects");
    secondSound = loadSound("fx_greyfallow_p37_insects2");
    registerReaders<View_greyfallow_P37_wennaReader, View_greyfallow_P32_generic_bugReader, QORParallax2Reader>();
    return true;
}

void InsectsPage::update(float dt) {
    BookPage::update(dt);
    swarm.update(dt);
}

void InsectsPage::startSwarm() {
    swarm.rateMaxSpawn(0.6s);
    swarm.rateMinSpawn(1s);
    swarm.setSpawnZone(layers);
    // The pointer must be set before this call: while it is null no unit is enlisted, though the
    // spawner still starts.
    if (layers)
        for (std::string_view layer : {"layer1", "layer2", "layer3"})
            enlistUnits<View_greyfallow_P32_generic_bug>(swarm, layers->find(layer),
                                                         {"bug01", "bug02", "bug03", "bug04", "bug05"});
    swarm.start();
}

void InsectsPage::layOutLayers(const ParallaxRow& row) {
    setUpParallax(layers, row);
    if (layers)
        layers->run(sequence(delay(0.5s), sineOut(moveBy(5s, {-70, 0}))));
}

void InsectsPage::playDueSounds(float dt) {
    timers += {dt, dt};
    // The timer goes back to zero and drops any overshoot, so a long frame plays the sound once,
    // not several times. The hook runs after the reset, so a period it changes holds for the next
    // round.
    if (timers.x >= periods.first) {
        timers.x = 0;
        playSound(firstSound);
        playedFirst();
    }
    if (timers.y >= periods.second) {
        timers.y = 0;
        playSound(secondSound);
        playedSecond();
    }
}
