#pragma once

#include "Views/ElementView.h"

/// A shoal that swirls past when its page says so and tells the page when the swirl has run out.
class View_greyfallow_P83_bank_fish : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p83_atrezzo_bank_fish");
        spine->play(0, "start");
        spine->setTimeScale(0.6f);
    }

    void animate(std::function<void()> callback) {
        PageCallback done;
        done.set(std::move(callback));
        whenEnded(spine->play(0, "tap"), [done] { done(); });
        spine->queue(0, "start");
    }
};

using View_greyfallow_P83_bank_fishReader = QORReader<View_greyfallow_P83_bank_fish>;
