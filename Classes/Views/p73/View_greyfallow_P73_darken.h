#pragma once

#include "Views/ElementView.h"

/// The dark that falls over the wood; the page hears when it has fallen, or when something else took its track.
class View_greyfallow_P73_darken : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p73_darken");
        spine->play(0, "start");
    }

    void animateForward(std::function<void()> fallen) {
        PageCallback done;
        done.set(std::move(fallen));
        whenEnded(spine->play(0, "start2"), [done] { done(); });
    }
};

using View_greyfallow_P73_darkenReader = QORReader<View_greyfallow_P73_darken>;
