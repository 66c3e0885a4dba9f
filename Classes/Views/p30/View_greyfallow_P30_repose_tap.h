#pragma once

#include "Views/TapView.h"

/// One class for several elements of the panorama: the node's name picks the skeleton and the sound.
class View_greyfallow_P30_repose_tap : public TapView {
public:
    View_greyfallow_P30_repose_tap()
        : TapView({.skeleton = "spine_grevel_p30_{}",
                   .sound = "fx_greyfallow_p30_{}",
                   .mixes = {{"repose", "tap", 0.6s}, {"tap", "repose", 0.6s}},
                   .hitBox = HitBox::TouchChildOrSkeleton,
                   .tapLoops = true}) {}
};

using View_greyfallow_P30_repose_tapReader = QORReader<View_greyfallow_P30_repose_tap>;
