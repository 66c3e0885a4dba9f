/*
 * Names the skeleton for PitLayerView and starts its act without a callback, so "tap1" ends
 * silently.
 */
#pragma once

#include "Views/p50/PitLayerView.h"

/// The pit's front layer.
class View_greyfallow_P50_pit_front : public PitLayerView {
public:
    View_greyfallow_P50_pit_front() : PitLayerView("spine_grevel_p50_dallow_pit_front") {}

    void animate() { act(); }
};

using View_greyfallow_P50_pit_frontReader = QORReader<View_greyfallow_P50_pit_front>;
