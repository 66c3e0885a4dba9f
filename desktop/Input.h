#pragma once

#include "Window.h"

namespace desktop {

/// Passes on an event of the left mouse button or of a touch screen as a touch; ignores any other.
void dispatchTouch(const SDL_Event& event, const Window& window);

/// The gyroscope's reading by the arrow keys that are down.
engine::Vec2 tiltOfArrowKeys();

} // namespace desktop
