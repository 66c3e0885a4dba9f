/*
 * Opens the one window that the book is drawn in and ties its GL context to its lifetime.
 * Window::open goes through fixed stages: hints, the video subsystem, GL attributes, the window,
 * then the context. Each stage is read by a later one, so a setting moved further down would have
 * no effect. A failure at any stage gives null and leaves the reason with SDL.
 */
#include "Window.h"

#include "base/Log.h"
#include "render/DriverThreads.h"

namespace desktop {
namespace {

// Shrinks a frame to nine tenths of the usable screen, keeping its shape, and does not enlarge it.
// A 1536 x 2048 frame on a usable 1920 x 1080 gets the smaller of 1.125 and 0.4746 as its scale,
// so the window is 729 x 972.
engine::Size fittedToScreen(engine::Size frame) {
    constexpr float shareOfScreen = 0.9f;
    // This size stands in when SDL cannot tell the bounds.
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    const float scale =
        std::min({1.0f, shareOfScreen * screen.w / frame.width, shareOfScreen * screen.h / frame.height});
    return {std::round(frame.width * scale), std::round(frame.height * scale)};
}

// Both sides are at least 1, so a caller can divide by them.
engine::Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

std::unique_ptr<Window> Window::open(engine::Size frame, const engine::SurfaceAttributes& attributes) {
    // The library links against GLES, whose calls reach a context made through EGL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    engine::leaveTheMainThreadAProcessor();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;

    // With no display SDL falls back on a driver that shows nothing, and the book would run unseen.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_SetError("there is no display");
        return nullptr;
    }

    // SDL picks the window's pixel format by these attributes, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);

    const engine::Size size = fittedToScreen(frame);
    // The constructor is private, which rules out make_unique. From here on a failed step is
    // cleaned up by the destructor, which copes with a missing window or context.
    std::unique_ptr<Window> made(new Window);
    made->window = SDL_CreateWindow("Book", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    made->context = made->window ? SDL_GL_CreateContext(made->window) : nullptr;
    if (!made->context)
        return nullptr;
    // Acts on the current context, so it has to follow SDL_GL_CreateContext. Where the driver
    // grants it, present() waits for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
    return made;
}

Window::~Window() {
    // The context goes first, while the window it was made for still exists.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
}

engine::Size Window::size() const {
    return measure(window, SDL_GetWindowSize);
}

engine::Size Window::sizeInPixels() const {
    return measure(window, SDL_GL_GetDrawableSize);
}

} // namespace desktop
