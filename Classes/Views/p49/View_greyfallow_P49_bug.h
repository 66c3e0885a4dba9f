/*
 * A prop that only names its one skeleton and leaves the rest to PropView.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P49_bug : public PropView {
public:
    View_greyfallow_P49_bug() : PropView({.skeleton = "spine_grevel_p49_bug"}) {}
};

using View_greyfallow_P49_bugReader = QORReader<View_greyfallow_P49_bug>;
