/*
 * A prop with a named animation that calls shade() on entering, once PropView's own entry has run.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_fish4 : public PropView {
public:
    View_greyfallow_P83_fish4() : PropView({.skeleton = "spine_grevel_p83_fish4", .animation = "animation"}) {}

    void onEnter() override {
        PropView::onEnter();
        shade();
    }
};

using View_greyfallow_P83_fish4Reader = QORReader<View_greyfallow_P83_fish4>;
