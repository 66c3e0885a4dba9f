#pragma once

// What tests on a simulated device say about its trace and its picture.

#include "base/Geometry.h"
#include "drive/Picture.h"
#include "drive/Trace.h"

#include <gmock/gmock.h>

/// EXPECT_THAT(trace, Has("sound *_door.mp3 once")). A failure prints the trace; drive::Trace explains the patterns.
MATCHER_P(Has, start, "") {
    return arg.has(start);
}

MATCHER_P(Lacks, start, "") {
    return !arg.has(start);
}

MATCHER_P2(HasTimes, start, times, "") {
    *result_listener << "which has it " << arg.count(start) << " times";
    return arg.count(start) == times;
}

/// The first such line came `seconds` after the mark, give or take three frames.
MATCHER_P2(HasAt, start, seconds, "") {
    *result_listener << "which has it at " << arg.timeOf(start);
    return std::abs(arg.timeOf(start) - seconds) <= 0.051;
}

MATCHER_P(HasSequence, starts, "") {
    return arg.hasInOrder(starts);
}

/// EXPECT_THAT(trace, HasInOrder("torch on", "vibrate", "torch off"))
template <class... Starts>
auto HasInOrder(const Starts&... starts) {
    return HasSequence(drive::Trace::Texts{starts...});
}

/// EXPECT_THAT(pixel({10, 10}), IsColor(255, 0, 0)), give or take the rounding of blends.
MATCHER_P3(IsColor, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

/// Whether the picture is one flat colour.
bool isBlank(const drive::Picture& picture);

/// The share of the region, from 0 to 1, in which two pictures visibly differ. No region is the whole picture.
float difference(const drive::Picture& before, const drive::Picture& after, std::optional<engine::Rect> region = {});

namespace engine {

inline void PrintTo(Rgba color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace engine
