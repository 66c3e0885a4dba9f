/*
 * Sets up the bucket's front as a prop and calls leaveTouches() in its constructor.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P11_bucketfront : public PropView {
public:
    View_greyfallow_P11_bucketfront() : PropView({.skeleton = "spine_grevel_p11_bucketfront"}) { leaveTouches(); }
};

using View_greyfallow_P11_bucketfrontReader = QORReader<View_greyfallow_P11_bucketfront>;
