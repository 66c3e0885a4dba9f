/*
 * Shows a looping frame animation on a child sprite. The sprite's visibility doubles as the
 * running flag, so starting twice or stopping twice changes nothing.
 */
#include "Online/QORSpinner.h"

#include "actions/Actions.h"
#include "actions/FrameAnimation.h"
#include "scene/SpriteFrameCache.h"

using namespace engine;

bool QORSpinner::init() {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.addSheet("spinner/activityindicator.plist", "spinner/activityindicator.png");
    frames.reserve(12);
    // A frame missing from the sheet is skipped, so the list may hold fewer than twelve.
    for (int i = 1; i <= 12; ++i)
        if (const std::optional<SpriteFrame> frame = cache.find(fmt::format("activityindicator_{}.gif", i)))
            frames.push_back(*frame);
    // An empty sprite stands in when no frame was found, so the other methods can use the
    // indicator unchecked.
    indicator = frames.empty() ? makeRef<Sprite>() : Ref<Sprite>(Sprite::fromFrame(frames.front()));
    addChild(indicator.get());
    indicator->setVisible(false);
    indicator->setBlend({BlendFactor::OneMinusDestinationColor, BlendFactor::One});
    return true;
}

void QORSpinner::runSpinner() {
    if (indicator->isVisible())
        return;
    indicator->setVisible(true);
    if (!frames.empty())
        indicator->run(repeatForever(animate(frames, 0.1s)));
}

void QORSpinner::stopSpinner() {
    if (!indicator->isVisible())
        return;
    indicator->stopAllActions();
    indicator->setVisible(false);
}
