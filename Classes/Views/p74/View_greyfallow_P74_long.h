#pragma once

#include "Views/ElementView.h"

/// A streak of light that the page sends up from its spawn point; out of sight until then.
class View_greyfallow_P74_long : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(fmt::format("spine_grevel_p74_{}", name()));
        spine->loop(0, "repose");
        setPosition({6000, 6000});
    }

    void setSpeed(float speed) { spine->setTimeScale(speed); }
};

using View_greyfallow_P74_longReader = QORReader<View_greyfallow_P74_long>;
