#pragma once

#include "scene/Scene.h"

/// The first scene: one animation, during which the book engine comes up, then the saved page.
class SpineIntro : public engine::Node {
public:
    static engine::Scene* createScene();

    void onEnter() override;
};
