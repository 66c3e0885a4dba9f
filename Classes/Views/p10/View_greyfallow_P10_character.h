#pragma once

#include "Views/ElementView.h"

/// A scientist by the crater, chosen by the node's name; "scientist3" keeps the smoke of his pipe on it.
class View_greyfallow_P10_character : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p10_" + name());
        spine->loop(0, "repose");
        if (name() == "scientist3") {
            pipe = spine->bone("pipe");
            smoke = require("particle_smoke");
        }
    }

    void update(float dt) override {
        ElementView::update(dt);
        if (smoke)
            smoke->setPosition(pipe.worldPosition());
    }

private:
    engine::Bone pipe;
    engine::Node* smoke = nullptr;
};

using View_greyfallow_P10_characterReader = QORReader<View_greyfallow_P10_character>;
