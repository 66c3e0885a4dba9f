/*
 * Loops "repose" on one fixed skeleton, whatever the node's name is.
 */
#pragma once

#include "Views/PropView.h"

class View_cover_P1_hand : public PropView {
public:
    View_cover_P1_hand() : PropView({.skeleton = "spine_cover_p1_et"}) {}
};

using View_cover_P1_handReader = QORReader<View_cover_P1_hand>;
