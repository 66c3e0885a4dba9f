/*
 * Scatters twinkling stars over the rectangle of the node's first child. onEnter must run first,
 * since initStars adds nothing until that child is known.
 */
#include "Views/stars_view.h"

#include "Utils/QORSpine.h"

#include "base/Random.h"

using namespace engine;

void stars_view::onEnter() {
    Node::onEnter();
    area = children().empty() ? nullptr : children().front().get();
}

void stars_view::initStars(float lowest, float highest, float, float, float lowestOpacity, float highestOpacity,
                           const std::string& spineName, const std::string& animationName) {
    Skeleton* star = QORSpine::loadSpineNamed(spineName);
    if (!star || !area)
        return;
    const TrackEntry twinkle = star->loop(0, animationName);
    star->setScale(randomBetween(lowest, highest));
    // The size range serves for speed too, but is drawn afresh, so a small star may twinkle fast.
    twinkle.setTimeScale(randomBetween(lowest, highest));
    // A random starting point keeps the stars from twinkling in unison.
    twinkle.setTime(twinkle.duration() * randomFraction());
    star->setOpacity(static_cast<int>(randomBetween(lowestOpacity, highestOpacity)) % 256);
    const Vec2 corner = area->position();
    const float x = corner.x + randomFraction() * area->size().width;
    star->setPosition({x, corner.y + randomFraction() * area->size().height});
    addChild(star);
}
