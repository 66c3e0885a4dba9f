#pragma once

#include "Core/TurnDirection.h"
#include "input/Touch.h"

#include <chrono>
#include <functional>
#include <optional>

/// Follows one touch at a time, and turns the current page when it ends as a fast, long horizontal swipe.
class QORSwipe {
public:
    static QORSwipe* sharedQORSwipe();

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    /// Forgets the touch without judging it.
    void onTouchCancelled(engine::Touch& touch);

    /// A swipe must be longer than this fraction of the visible width.
    void setMultiplierSwipe(float factor);
    void resetMultiplierSwipe();

    /// Called after a swipe has asked the page to turn.
    void setOnSwipeDetected(std::function<void()> listener) { onSwipeDetected = std::move(listener); }
    /// Forgets the tracked touch and the listener.
    void resetProperties();

private:
    QORSwipe() { resetMultiplierSwipe(); }

    /// Measures the swipe when it was fast enough and moved.
    bool isSwipe(const engine::Touch& touch);

    engine::Ref<engine::Touch> trackedTouch;
    std::chrono::milliseconds startTime{};
    /// Of the last swipe measured.
    float swipeDistance = 0;
    float threshold = 0;
    float lastDeltaX = 0;
    /// The way that the tracked touch swipes, once it is well on its way.
    std::optional<TurnDirection> leaning;
    std::function<void()> onSwipeDetected;
};
