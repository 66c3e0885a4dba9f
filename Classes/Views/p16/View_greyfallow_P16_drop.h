#pragma once

#include "Views/ElementView.h"

/// A rain splash that never repeats itself: every few seconds another speed, size and facing, and after each splash
/// another place, seen one time in five.
class View_greyfallow_P16_drop : public ElementView {
public:
    void onEnter() override;
    void animate();

private:
    engine::TrackEntry splash;
};

using View_greyfallow_P16_dropReader = QORReader<View_greyfallow_P16_drop>;
