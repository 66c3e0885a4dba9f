#pragma once

#include "base/Geometry.h"

/// The device's tilt. Start and stop are switches, not counts.
class QORGyroscope {
public:
    static void startGyroscope();
    static void stopGyroscope();

    /// The sensor's (y, x): turning the device about its y axis moves things along the screen's x.
    static engine::Vec2 getData();
};
