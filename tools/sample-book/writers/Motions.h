#pragma once

#include "art/Style.h"

namespace sample {

/// What motions need to know of a skeleton's part.
struct Part {
    std::string name;
    std::string parent;
    bool hasSlot = false;
    double alpha = 1;
    Color color;
};

/// A bone that only marks the end of each animation, so that its length holds whatever it moves.
inline constexpr const char* clockBone = "clock";

std::string hexColor(Color color, double alpha);

/// Turns "LENGTH: motion; motion..." into the timelines of one animation.
Json buildAnimation(std::string_view script, const std::vector<Part>& parts, const Style& style);

} // namespace sample
