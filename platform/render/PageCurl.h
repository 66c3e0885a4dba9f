#pragma once

#include "render/Renderer.h"

namespace engine {

/// Draws a page that covers the world from (0, 0) to `size` and is being turned to the left, its lower right corner
/// first. At `turned` 0 it lies flat; at 1 it is gone. The picture is a framebuffer's: bottom row first.
void drawCurledPage(Renderer& renderer, Texture& picture, Size size, float turned);

/// A box, within the page, that holds all that the same page leaves to be seen of what lies beneath it.
Rect pageLeftBare(Size size, float turned);

/// A box, within the page, that holds all of the picture that drawCurledPage shows.
Rect pageSeen(Size size, float turned);

} // namespace engine
