/*
 * A prop that calls shade() after the base's entry, except on the node named "sketchbook2".
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_fish8 : public PropView {
public:
    View_greyfallow_P83_fish8() : PropView({.skeleton = "spine_grevel_p83_fish8"}) {}

    void onEnter() override {
        PropView::onEnter();
        if (name() != "sketchbook2")
            shade();
    }
};

using View_greyfallow_P83_fish8Reader = QORReader<View_greyfallow_P83_fish8>;
