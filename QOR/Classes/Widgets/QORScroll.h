#pragma once

#include "scene/Node.h"

/// Drags a node between limits and lets it glide on when the finger lifts. It is never in a scene: its user hands it
/// the touches and calls `update` every frame.
class QORScroll : public engine::Node {
public:
    static QORScroll* sharedQORScroll();

    /// The limits are positions of the node; an axis whose limits are both 0 stays still.
    void initScroll(float lowerX, float upperX, float lowerY, float upperY, float speedFactor, engine::Node* node);

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void update(float dt) override;

private:
    using Milliseconds = std::chrono::milliseconds;

    struct Axis {
        float lower = 0;
        float upper = 0;

        // The stroke is the part of the drag since it last turned or slowed; a start of 0 means none.
        float strokeStart = 0;
        float strokeFirstMove = 0;
        Milliseconds strokeTime{};

        float speed = 0;
        float direction = -1;
        float distanceLeft = 0;

        bool isOn() const { return lower != 0 || upper != 0; }
        float limited(float position) const { return position < lower ? lower : std::min(position, upper); }

        float drag(float position, float finger, float move);
        void lift(float finger);
        float glide(float position, float dt, bool& settled, bool& spent);
    };

    engine::Ref<engine::Node> scrolled;
    Axis x;
    Axis y;
    float factor = 0;
    bool gliding = false;
};
