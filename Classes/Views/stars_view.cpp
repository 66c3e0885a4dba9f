#include "Views/stars_view.h"

#include "Utils/QORSpine.h"
#include "base/Random.h"

using namespace engine;

void stars_view::initStars(float least, float most, float, float, float faintest, float brightest, std::string skeleton,
                           std::string animation) {
    Skeleton* star = QORSpine::loadSpineNamed(skeleton);
    if (!star || !area)
        return;
    const TrackEntry twinkle = star->loop(0, animation);
    star->setScale(randomBetween(least, most));
    twinkle.setTimeScale(randomBetween(least, most));
    twinkle.setTime(randomFraction() * twinkle.duration());
    star->setOpacity(static_cast<int>(randomBetween(faintest, brightest)) % 256);
    const float x = area->position().x + randomFraction() * area->size().width;
    star->setPosition({x, area->position().y + randomFraction() * area->size().height});
    addChild(star);
}
