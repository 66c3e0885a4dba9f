#pragma once

#include "Core/QORReader.h"
#include "Gestures/TSimpleGestureRecognizer.h"
#include "Widgets/QORTouchLoop.h"

/// A node that one finger drags within the screen and two fingers turn. A finger on it stops page swiping until the
/// last one is lifted; its extension data names a sound heard while it is dragged. Two of them named "imagen1" and
/// "imagen2" under one parent are never dragged both at once. Its box is its first child's.
class prefab_gestures : public engine::Node, public TGestureHandler {
public:
    bool init() override;
    void onEnter() override;

    void onGestureRotation(TGestureRotation* gesture) override;

    virtual bool TouchBegan(engine::Touch& touch);
    virtual void TouchMoved(engine::Touch& touch);
    virtual void TouchEnded(engine::Touch& touch);
    /// Counted as ended, or swiping would stay off.
    virtual void TouchCancelled(engine::Touch& touch);

    /// While off, it claims no new touch.
    void setTouchEnabled(bool on) { touchEnabled = on; }

protected:
    /// The recognizer turns; the node's own listener drags and counts fingers.
    void initGestureRecognizer();

private:
    struct Counts {
        int general = 0;
        int firstImage = 0;
        int secondImage = 0;
    };

    static prefab_gestures* asPrefab(engine::Node* node) { return dynamic_cast<prefab_gestures*>(node); }

    bool isInside(const engine::Touch& touch) const;
    void findPair();
    void dragBy(engine::Vec2 step);
    bool bothImagesAtTwo() const;
    void releaseFinger(const engine::Touch& touch);

    engine::Ref<TSimpleGestureRecognizer> recognizer;
    QORTouchLoop sound{*this, 1984};
    Counts counts;
    bool generalTouched = false;
    bool firstImageTouched = false;
    bool secondImageTouched = false;
    bool isPair = false;
    bool endFlag = false;
    bool touchEnabled = true;
    bool toldOfLoneImage = false;
    engine::Node* firstImage = nullptr;
    engine::Node* secondImage = nullptr;
    float rotationOffset = 0;
};

using prefab_gesturesReader = QORReader<prefab_gestures>;
