/*
 * Feeds a QORZergSpawner time steps by hand and uses a unit that counts its runs to check the
 * interval, the zone handed over and that a running unit is not sent again before arrive.
 */
#include "Widgets/QORZergSpawner.h"
#include "base/Random.h"
#include "support/BareScene.h"

using namespace engine;

namespace {

struct Bug : QORZergUnit {
    void run(const Rect& zone, Side side) override {
        EXPECT_EQ(zone, (Rect{{10, 20}, {300, 40}}));
        EXPECT_EQ(scale(), side == Side::FromLeft ? -1 : 1);
        running = true;
        ++runs;
    }
    void arrive() { running = false; }

    int runs = 0;
};

using Spawner = BareScene;

} // namespace

TEST_F(Spawner, SendsOnlyIdleUnitsFacingTheirWayAtIntervalsWithinTheBounds) {
    seedRandom(1);
    auto* zone = addTo(scene);
    zone->setPosition({10, 20});
    zone->setSize({300, 40});
    // The scale must not enter the zone, which stays 300 by 40.
    zone->setScale(3);
    auto* bug = addTo<Bug>(scene);

    QORZergSpawner spawner;
    spawner.setSpawnZone(zone);
    spawner.rateMaxSpawn(1.5s);
    spawner.rateMinSpawn(2s);
    spawner.addUnit(bug);
    spawner.update(10);
    spawner.start();
    for (int round = 0; round < 20; ++round) {
        spawner.update(1.49f);
        EXPECT_EQ(bug->runs, round);
        // 1.49 + 0.52 = 2.01 s passes the upper bound of 2 s; the next 10 s find the unit still
        // running.
        spawner.update(0.52f);
        spawner.update(10);
        EXPECT_EQ(bug->runs, round + 1);
        bug->arrive();
    }
}
