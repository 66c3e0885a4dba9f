#pragma once

#include "scene/Node.h"

/// Forwards the touches that begin in its target's box, without swallowing them and whether or not it is visible.
class QORTouch : public engine::Node {
public:
    using Listener = std::function<void(engine::Touch&)>;

    /// The forwarder is to become a child of `node`, which therefore outlives it.
    explicit QORTouch(engine::Node* node) : target(node) {}

    bool init() override;

    void setOnTouchBeganEventListener(Listener listener) { beganListener = std::move(listener); }
    /// Hears only the moves inside the box.
    void setOnTouchMovedEventListener(Listener listener) { movedListener = std::move(listener); }
    void removeOnTouchMovedEventListener() { movedListener = nullptr; }
    /// Hears the end wherever it is.
    void setOnTouchEndedEventListener(Listener listener) { endedListener = std::move(listener); }

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

private:
    bool isInside(const engine::Touch& touch) const;

    engine::Node* target;
    Listener beganListener;
    Listener movedListener;
    Listener endedListener;
};

class QORGestures {
public:
    /// Makes any node touchable.
    static QORTouch* createTouch(engine::Node* node);
};
