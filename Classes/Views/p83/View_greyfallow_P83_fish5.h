/*
 * A prop that calls shade() after the base's entry, unless its node is named "sketchbook1".
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_fish5 : public PropView {
public:
    View_greyfallow_P83_fish5() : PropView({.skeleton = "spine_grevel_p83_fish5"}) {}

    void onEnter() override {
        PropView::onEnter();
        if (name() != "sketchbook1")
            shade();
    }
};

using View_greyfallow_P83_fish5Reader = QORReader<View_greyfallow_P83_fish5>;
