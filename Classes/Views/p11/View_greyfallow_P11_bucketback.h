/*
 * A prop with a fixed skeleton, which calls leaveTouches() as it is built.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P11_bucketback : public PropView {
public:
    View_greyfallow_P11_bucketback() : PropView({.skeleton = "spine_grevel_p11_bucketback"}) { leaveTouches(); }
};

using View_greyfallow_P11_bucketbackReader = QORReader<View_greyfallow_P11_bucketback>;
