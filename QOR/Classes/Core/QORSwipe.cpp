#include "Core/QORSwipe.h"

#include "Core/QORPage.h"
#include "device/Device.h"
#include "scene/Screen.h"

using namespace engine;

namespace {

constexpr auto longestSwipe = 500ms;
/// Of a swipe's length, once moved this far: a drag on the page's own pictures seldom goes so far so fast.
constexpr float leaningShare = 0.25f;

} // namespace

QORSwipe* QORSwipe::sharedQORSwipe() {
    static auto* const swipe = new QORSwipe;
    return swipe;
}

bool QORSwipe::onTouchBegan(Touch& touch) {
    // A touch whose end never reached us, taken by the menu or lost in a turn, must not block every later swipe.
    if (!trackedTouch || !trackedTouch->isDown()) {
        trackedTouch = &touch;
        startTime = device::now();
        leaning = std::nullopt;
    }
    return true;
}

void QORSwipe::onTouchMoved(Touch& touch) {
    if (trackedTouch != &touch)
        return;
    lastDeltaX = touch.delta().x;
    // Well on its way to a swipe: the page it would turn to decodes from now on, before the turn's build.
    if (lastDeltaX == 0 || device::now() - startTime >= longestSwipe ||
        std::abs(touch.location().x - touch.startLocation().x) <= threshold * leaningShare)
        return;
    const TurnDirection way = lastDeltaX > 0 ? TurnDirection::Back : TurnDirection::Forward;
    if (std::exchange(leaning, way) != way)
        QORManager::sharedQORManager()->readerTurnsTowards(way);
}

void QORSwipe::onTouchEnded(Touch& touch) {
    if (trackedTouch != &touch)
        return;
    trackedTouch = nullptr;

    QORPage* page = QORManager::sharedQORManager()->currentPage;
    if (!isSwipe(touch) || !page)
        return;
    if (lastDeltaX > 0)
        page->turnBackPage();
    else
        page->turnForwardPage();
    if (const auto listener = onSwipeDetected)
        listener();
}

void QORSwipe::onTouchCancelled(Touch& touch) {
    if (trackedTouch == &touch)
        trackedTouch = nullptr;
}

bool QORSwipe::isSwipe(const Touch& touch) {
    if (device::now() - startTime >= longestSwipe || lastDeltaX == 0)
        return false;
    swipeDistance = std::abs(touch.startLocation().x - touch.location().x);
    return swipeDistance > threshold;
}

void QORSwipe::setMultiplierSwipe(float factor) {
    threshold = visibleSize().width * factor;
}

void QORSwipe::resetMultiplierSwipe() {
    setMultiplierSwipe(QORManager::sharedQORManager()->isIpad() ? 0.4f : 0.7f);
}

void QORSwipe::resetProperties() {
    trackedTouch = nullptr;
    onSwipeDetected = nullptr;
}
