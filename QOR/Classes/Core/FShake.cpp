/*
 * Swaps one random offset for another on each step, remembering the last so that it can be taken
 * off again.
 */
#include "Core/FShake.h"

#include "base/Random.h"
#include "scene/Node.h"

using namespace engine;

float fgRangeRand(float min, float max) {
    return randomBetween(min, max);
}

Step FShake::actionWithDuration(Seconds duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

Step FShake::actionWithDuration(Seconds duration, float strengthX, float strengthY) {
    return makeRef<FShake>(duration, Vec2{strengthX, strengthY});
}

void FShake::onStart() {
    onStep(0);
}

void FShake::onStep(float) {
    displace({fgRangeRand(-strength.x, strength.x), fgRangeRand(-strength.y, strength.y)});
}

void FShake::onStop() {
    displace({});
}

void FShake::displace(Vec2 newOffset) {
    // With the target at 100 and an old offset of 3, a new one of -2 gives 95; the resting place
    // stays 97.
    target().setPosition(target().position() - offset + newOffset);
    offset = newOffset;
}
