#pragma once

#include "Widgets/QORParallax2.h"

/// What a page hands its parallax widget: a ratio for each child, in child order, and how the layers move.
struct ParallaxRow {
    std::vector<engine::Vec2> ratios;
    QORTiltMover::Tuning tuning;
    /// Of the tilt; none keeps the widget's own.
    std::optional<engine::Vec2> multiplier;
};

/// Makes the widget's children its layers. Without a widget, nothing happens.
inline void setUpParallax(QORParallax2* widget, const ParallaxRow& row) {
    if (!widget)
        return;
    widget->initWithRatios(row.ratios, row.tuning);
    if (row.multiplier) {
        widget->setMultiplierXDevice(row.multiplier->x);
        widget->setMultiplierYDevice(row.multiplier->y);
    }
}
