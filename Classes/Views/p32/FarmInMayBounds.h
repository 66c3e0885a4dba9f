#pragma once

#include "Views/BoneParallaxView.h"

/// How far the views of the farm in May swing. Its page writes them as it is made, before its views exist, and each
/// view reads them as it enters; the page derives from this, so views need not know the page.
struct greyfallow_p32Bounds {
    static inline float MaxRight = 470;
    static inline float MaxLeft = -330;
    static inline float MaxTop = 40;
    static inline float MaxBottom = -320;

    static BoneParallax swing() { return {.right = MaxRight, .left = MaxLeft, .top = MaxTop, .bottom = MaxBottom}; }
};
