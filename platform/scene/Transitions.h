#pragma once

#include "scene/Transition.h"

namespace engine::transitions {

/// The old scene sinks into the colour over the first half, and the new one rises out of it over the second.
Ref<Transition> fade(Seconds duration, Color through = black);

Ref<Transition> crossFade(Seconds duration);

enum class From { Left, Right };

/// The new scene pushes the old one out.
Ref<Transition> slideIn(Seconds duration, From side);

enum class Turn { Forward, Back };

/// Forward, the old scene curls away to the left; back, the new one uncurls from there.
Ref<Transition> pageTurn(Seconds duration, Turn direction);

} // namespace engine::transitions
