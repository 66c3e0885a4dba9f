#pragma once

#include "scene/Scene.h"

/// The layer above every page: the two arrows, the menu button, and the touches for the swipe detector.
class QORPageControls : public engine::Layer {
public:
    bool init() override;

    void setCanSwipe(bool allowed) { canSwipe = allowed; }
    void resetSwipe();
    /// Each acts on its own device class only.
    void setIPhoneSwipe(float factor);
    void setIPadSwipe(float factor);

    /// Never null after the set-up: a button that the scene file lacks is a blank off stage.
    engine::Node* leftButton = nullptr;
    engine::Node* rightButton = nullptr;
    engine::Node* menuButton = nullptr;

private:
    void createButtons();
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    bool canSwipe = false;
};
