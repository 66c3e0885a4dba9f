#pragma once

#include "base/Geometry.h"

#include <optional>

namespace engine {

/// How design points map to pixels.
class Screen {
public:
    enum class Policy {
        ShowAll,   ///< The whole design area, with bars where the frame has another shape.
        FixedWidth ///< The design width; the visible height follows the frame.
    };

    static Screen& instance();

    /// The device's screen in pixels. The host sets it before the launch.
    Size frameSize() const { return frame; }
    void setFrameSize(Size pixels) { frame = pixels; }

    /// The GL surface in pixels. It is the frame, unless the host shows that in a window of another size.
    Size surfaceSize() const { return surface.value_or(frame); }
    void setSurfaceSize(Size pixels) { surface = pixels; }

    void setDesignResolution(Size points, Policy policy);

    /// The design area on show. Its origin is always (0, 0).
    Size visibleSize() const;

    /// Frame pixels per design point.
    float scale() const;

    /// Where the visible area lies on the surface, in whole pixels from the bottom left.
    Rect viewport() const;

    /// The design point under a surface pixel counted from the top left, as window systems do.
    Vec2 toDesign(Vec2 surfacePixel) const;

private:
    Size frame{1536, 2048};
    std::optional<Size> surface;
    std::optional<Size> design;
    Policy fit = Policy::ShowAll;
};

inline Size visibleSize() {
    return Screen::instance().visibleSize();
}

} // namespace engine
