#pragma once

#include "Views/ElementView.h"

/// Dallow holds up a lantern that the reader drags within the reach of the arm; the arm follows it. The page lights
/// its text from the lantern and hands its flame's brightness back here.
class View_greyfallow_P49_kid : public ElementView {
public:
    void onEnter() override;
    void update(float dt) override;

    void setLightBrightness(float brightness);
    /// 0.4 with the lantern at the bottom of the arm's reach, 1 at the top.
    float getIntensityLight() const;
    /// Where the lantern's light stands, in the view's space.
    engine::Vec2 getSpBonePos() const { return hand.position() - engine::Vec2{200, 200}; }

private:
    void setupLight();
    engine::Rect reach() const;
    void placeHand(engine::Vec2 position);

    bool onTouchBegan(engine::Touch&) override { return true; }
    void onTouchMoved(engine::Touch& touch) override {
        dragging = true;
        lastMove = touch.delta();
    }
    void onTouchEnded(engine::Touch&) override {
        dragging = false;
        lastMove = {};
    }

    engine::Bone hand;
    engine::Node* lantern = nullptr;
    engine::Node* handBox = nullptr;
    // Kept between frames: a finger at rest keeps the lantern going by its last movement.
    engine::Vec2 lastMove;
    bool dragging = false;
    bool introDone = false;
};

using View_greyfallow_P49_kidReader = QORReader<View_greyfallow_P49_kid>;
