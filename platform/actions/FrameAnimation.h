#pragma once

#include "actions/Action.h"
#include "scene/SpriteFrame.h"

namespace engine {

/// Shows the frames on a sprite, each for `frameTime`; the last one stays. Does nothing to any other node.
Step animate(std::vector<SpriteFrame> frames, Seconds frameTime);

} // namespace engine
