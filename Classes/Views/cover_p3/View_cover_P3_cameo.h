/*
 * Supplies only a skeleton name; animation and speed keep the row's defaults.
 */
#pragma once

#include "Views/PropView.h"

class View_cover_P3_cameo : public PropView {
public:
    View_cover_P3_cameo() : PropView({.skeleton = "spine_cover_p3_cameo"}) {}
};

using View_cover_P3_cameoReader = QORReader<View_cover_P3_cameo>;
