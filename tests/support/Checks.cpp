/*
 * Compares pictures on a coarse grid, treating nearly equal colours as equal.
 */
#include "support/Checks.h"

namespace {

/// Every fourth pixel each way is plenty, and quick.
constexpr int stride = 4;

// Sums the three channels and ignores alpha: 2 off in each makes 6 and still counts as the same.
bool differs(engine::Rgba left, engine::Rgba right) {
    return std::abs(left.r - right.r) + std::abs(left.g - right.g) + std::abs(left.b - right.b) > 6;
}

} // namespace

bool isBlank(const drive::Picture& picture) {
    for (int y = 0; y < picture.height(); y += stride)
        for (int x = 0; x < picture.width(); x += stride)
            if (differs(picture.at(x, y), picture.at(0, 0)))
                return false;
    return true;
}

float difference(const drive::Picture& before, const drive::Picture& after, std::optional<engine::Rect> region) {
    // The region must hold at least one sample, as their number is the divisor. A 20 by 20 region
    // has 25; 5 changed give 0.2.
    const engine::Rect box =
        region.value_or(engine::Rect{{}, {static_cast<float>(before.width()), static_cast<float>(before.height())}});
    float seen = 0;
    float changed = 0;
    for (int y = static_cast<int>(box.minY()); y < box.maxY(); y += stride)
        for (int x = static_cast<int>(box.minX()); x < box.maxX(); x += stride, ++seen)
            changed += differs(before.at(x, y), after.at(x, y));
    return changed / seen;
}
