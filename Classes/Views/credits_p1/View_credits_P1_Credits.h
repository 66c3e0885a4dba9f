#pragma once

#include "Views/ElementView.h"

/// One credited person on a card of the credits roll: the skin that bears the node's name.
class View_credits_P1_Credits : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_credits_p1_names");
        spine->setSkin(name());
        spine->play(0, "start");
    }

    void fadeIn() { spine->play(0, "fadein"); }
    /// Acts 1 to 5, on a track of their own so that the fade goes on beneath.
    void animate(int act) { spine->play(1, fmt::format("anime{}", act)); }
    void fadeOut() { spine->play(0, "fadeout"); }
};

using View_credits_P1_CreditsReader = QORReader<View_credits_P1_Credits>;
