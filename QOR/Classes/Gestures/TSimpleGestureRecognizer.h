#pragma once

#include "Gestures/TGestureRecognizer.h"
#include "scene/Node.h"

/// Tap, double tap, long press, pan, pinch, rotation and swipe from up to two fingers. Its timed checks run on the
/// owner's clock, so the owner must outlive it; they end with it.
class TSimpleGestureRecognizer : public TGestureRecognizer {
public:
    explicit TSimpleGestureRecognizer(engine::Node& owner) : clock(owner) {}
    ~TSimpleGestureRecognizer() override;

    bool init() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    struct Finger {
        engine::Ref<engine::Touch> touch;
        /// For the first finger: where it began, and since then where the last two-finger move found it.
        engine::Vec2 start;
        engine::Vec2 previous;
        engine::Vec2 current;
        bool moved = false;
    };

    static double now();

    void begin(Finger& finger, engine::Touch& touch);
    void followFirst(engine::Touch& touch);
    void evaluateTwoFingers();
    void endFirst(engine::Touch& touch);
    void endTap();
    void checkLongPress();
    void checkTap();
    void releaseTwoFingerRecords();
    std::string key(std::string_view check) const;

    engine::Node& clock;
    Finger first;
    Finger second;
    double startTime = 0;
    double endTime = 0;
    engine::Ref<TGestureTap> pendingTap;
    double pendingTapTime = 0;
    bool tapCandidate = false;
    bool tapWaiting = false;
    bool longPressWaiting = false;
    engine::Ref<TGesturePan> pan;
    engine::Ref<TGesturePinch> pinch;
    engine::Ref<TGestureRotation> rotation;
};
