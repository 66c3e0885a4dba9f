/*
 * Moves brightness along ramps: update adds up time, and once the period has passed, the old
 * target becomes the start and a new target and period are drawn.
 */
#include "Widgets/QORCracklingLight.h"

#include "base/Log.h"
#include "base/Random.h"

#include <cmath>
#include <numbers>

using namespace engine;

void QORCracklingLight::setup(Seconds minPeriod, Seconds maxPeriod, float minBrightness, float maxBrightness) {
    if (minPeriod <= 0s && maxPeriod <= 0s)
        engine::log("A crackling light without a period changes in every frame");
    shortest = minPeriod;
    longest = maxPeriod;
    fromBrightness = dimmest = minBrightness;
    toBrightness = brightest = maxBrightness;
    period = randomBetween(shortest, longest);
    timer = {};
}

float QORCracklingLight::update(float dt) {
    timer += Seconds(dt);
    if (timer > period) {
        timer = {};
        fromBrightness = toBrightness;
        toBrightness = randomBetween(dimmest, brightest);
        period = randomBetween(shortest, longest);
    }
    // Without a period the target counts at once. Halfway, 1 - cos(45°) is about 0.29, so a ramp
    // from 1.2 to 1.7 stands at about 1.35.
    const float progress = period > 0s ? timer / period : 1;
    return lerp(fromBrightness, toBrightness, static_cast<float>(1 - std::cos(progress * std::numbers::pi / 2)));
}
