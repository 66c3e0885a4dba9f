/*
 * A prop that moves its animation on by 3.9 s when its node is "fish3_a", after the base has
 * entered.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_fish3 : public PropView {
public:
    View_greyfallow_P83_fish3() : PropView({.skeleton = "spine_grevel_p83_fish3"}) {}

    void onEnter() override {
        PropView::onEnter();
        if (name() == "fish3_a")
            spine->step(3.9s);
    }
};

using View_greyfallow_P83_fish3Reader = QORReader<View_greyfallow_P83_fish3>;
