/*
 * A prop that tells PropView which skeleton to use and changes nothing else.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_seaweed : public PropView {
public:
    View_greyfallow_P83_seaweed() : PropView({.skeleton = "spine_grevel_p83_seaweed"}) {}
};

using View_greyfallow_P83_seaweedReader = QORReader<View_greyfallow_P83_seaweed>;
