#pragma once

#include "Views/ElementView.h"

/// A finger held on the window startles the girl behind it, and the music swells for as long as it stays.
class View_greyfallow_P33_window : public ElementView {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    engine::Bone dragBone;
    engine::Node* touchZone = nullptr;
    bool held = false;
    float holdLevel = 0;
};

using View_greyfallow_P33_windowReader = QORReader<View_greyfallow_P33_window>;
