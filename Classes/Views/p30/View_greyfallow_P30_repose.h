/*
 * Passes PropView a skeleton name with a placeholder and adds nothing else.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P30_repose : public PropView {
public:
    View_greyfallow_P30_repose() : PropView({.skeleton = "spine_grevel_p30_{}"}) {}
};

using View_greyfallow_P30_reposeReader = QORReader<View_greyfallow_P30_repose>;
