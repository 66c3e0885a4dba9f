/*
 * Counts down a random interval, then picks an idle unit, turns it to face its way and lets it run
 * across the zone. Nothing is counted before start, though spawn can be called directly. A unit's
 * own running flag keeps it from being sent twice at once.
 */
#include "Widgets/QORZergSpawner.h"

#include "base/Random.h"
#include "scene/Screen.h"

using namespace engine;

void QORZergSpawner::addUnit(QORZergUnit* unit) {
    if (unit)
        units.emplace_back(unit);
}

void QORZergSpawner::start() {
    countdown = randomBetween(shortest, longest);
}

void QORZergSpawner::update(float dt) {
    // The next interval is drawn before spawning, so the timer goes on even when no idle unit is
    // found. Time past zero is not carried over.
    if (countdown && (*countdown -= Seconds(dt)) < 0s) {
        start();
        spawn();
    }
}

void QORZergSpawner::spawn() {
    QORZergUnit* unit = chooseUnit();
    if (!unit)
        return;

    // The two indices, 0 and 1, are the values of Side.
    const auto side = static_cast<QORZergUnit::Side>(randomIndex(2));
    // A unit coming from the left has to face right, and one from the right has to face left.
    if (unit->isFacingRight() != (side == QORZergUnit::Side::FromLeft))
        unit->flipFacing();
    unit->run(zone ? Rect{zone->position(), zone->size()} : Rect{{}, visibleSize()}, side);
}

QORZergUnit* QORZergSpawner::chooseUnit() const {
    // With no units the loop does not run, so no index is drawn from an empty range.
    for (std::size_t tries = 0; tries < units.size(); ++tries)
        if (QORZergUnit* unit = units[randomIndex(units.size())]; !unit->isActive())
            return unit;
    return nullptr;
}
