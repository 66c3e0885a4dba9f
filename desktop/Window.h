#pragma once

#include "base/Geometry.h"
#include "device/Application.h"

#include <SDL.h>

#include <memory>

namespace desktop {

/// A resizable window with a current OpenGL ES 2 context.
class Window {
public:
    /// It has the shape of `frame` and fits the screen. Null on failure: SDL_GetError tells why.
    static std::unique_ptr<Window> open(engine::Size frame, const engine::SurfaceAttributes& attributes);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In the units of mouse events.
    engine::Size size() const;
    engine::Size sizeInPixels() const;

    void present() { SDL_GL_SwapWindow(window); }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace desktop
