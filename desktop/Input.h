#pragma once

#include "Window.h"

namespace desktop {

/// Passes on an event of the left mouse button or of a touch screen as a touch; ignores any other.
void dispatchTouch(const SDL_Event& event, const Window& window);

/// The design point under a place of the window, in the units of mouse events.
engine::Vec2 designPointOf(int x, int y, const Window& window);

/// Ends every touch that is down, as cancelled, as a device does when a dialog takes the screen.
void cancelTouches(const Window& window);

/// The gyroscope's reading by the arrow keys that are down.
engine::Vec2 tiltOfArrowKeys();

} // namespace desktop
