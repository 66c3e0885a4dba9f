// A host of the library written from the README's "Embedding the library", built outside the tree as it says. It reads
// the book offscreen on the virtual clock of its own steps: the cover comes, is drawn, and its forward arrow turns it.
#include "Core/QORAppActivity.h"
#include "audio/Output.h"
#include "base/Log.h"
#include "device/Application.h"
#include "device/Host.h"
#include "input/TouchDispatcher.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Screen.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The observer set in main appends the details of each reported transition; stepUntil reads only
// the last one.
std::vector<std::string> transitions;

// The result is false in every case, so a bool function can report and leave in one statement. In
// main the comma operator drops that false and returns the exit code after it: 2 for wrong usage,
// 1 for a failure.
bool fail(const char* what) {
    std::fprintf(stderr, "host: %s\n", what);
    return false;
}

// No audio device is opened here to ask for sound, so each step mixes a sixtieth of a second
// itself and throws it away.
void step() {
    constexpr float interval = 1.0f / 60;
    engine::Director::instance().step(interval);
    std::vector<float> unheard(engine::audio::channelCount * engine::audio::sampleRate / 60);
    engine::audio::render(unheard);
}

// The pixels are read before the swap, since the back buffer's contents are undefined after it.
// Alpha is not looked at, so a frame of opaque black counts as nothing drawn.
bool drawnSomething(SDL_Window* window) {
    engine::Node* root = engine::Director::instance().root();
    if (!root)
        return false;
    engine::Renderer::instance().drawFrame(*root);
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<unsigned char> pixels(4 * width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SDL_GL_SwapWindow(window);
    for (std::size_t at = 0; at < pixels.size(); at += 4)
        if (pixels[at] || pixels[at + 1] || pixels[at + 2])
            return true;
    return false;
}

void stepFor(int frames) {
    for (; frames > 0; --frames)
        step();
}

// The check follows a step, so at least one frame passes even if the last transition already
// matches. The text is compared as a prefix, and 600 frames stand for ten seconds of virtual time.
bool stepUntil(const char* transition, int frames) {
    for (; frames > 0; --frames) {
        step();
        if (!transitions.empty() && transitions.back().starts_with(transition))
            return true;
    }
    return false;
}

// The step between the two phases lets the touch be held for one frame. What the release sets off
// is left to the caller's next steps.
void press(engine::Vec2 point) {
    engine::TouchDispatcher::instance().dispatch(engine::TouchPhase::Began, 0, point);
    step();
    engine::TouchDispatcher::instance().dispatch(engine::TouchPhase::Ended, 0, point);
}

bool readTheCover(SDL_Window* window) {
    if (!engine::Application::instance()->didFinishLaunching())
        return fail("the book did not start");
    if (!stepUntil("fade", 600))
        return fail("no page came");
    if (!drawnSomething(window))
        return fail("the page drew nothing");
    stepFor(100);
    QORAppActivity::setFMODMixerSuspend();
    engine::Application::instance()->didEnterBackground();
    QORAppActivity::setFMODMixerResume();
    engine::Application::instance()->willEnterForeground();
    // A press that turns nothing within its 30 frames is repeated. With the step inside press, ten
    // tries take at most 310 frames, a little over five virtual seconds.
    for (int tries = 0; tries < 10; ++tries) {
        // The phone's forward arrow, in design points from the bottom left.
        press({585, 55});
        if (stepUntil("turn-forward", 30))
            return true;
    }
    return fail("the forward arrow did not turn the page");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fail("usage: host ASSETS DATA"), 2;

    engine::host().assetRoot = argv[1];
    engine::host().dataFolder = argv[2];
    engine::host().dpi = 326;
    engine::setObserver([](std::string_view word, std::string_view details) {
        if (word == "transition")
            transitions.emplace_back(details);
        else if (word == "missing")
            std::fprintf(stderr, "host: missing %.*s\n", static_cast<int>(details.size()), details.data());
    });
    engine::Screen::instance().setFrameSize({640, 1136});
    engine::createApplication();
    // The log's formatting is compiled into the host, from the headers.
    engine::log("The host reads {} on a {} x {} screen", argv[1], 640, 1136);

    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return fail(SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The depth and stencil sizes come from the application, so it must exist by now, and SDL
    // takes them into account only if they are set before the window is created.
    const engine::SurfaceAttributes attributes = engine::Application::instance()->surfaceAttributes();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_Window* window = SDL_CreateWindow("host", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so the one check below covers both. Creating
    // the context also makes it current, which the drawing in readTheCover needs.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        return fail(SDL_GetError()), 1;

    const bool read = readTheCover(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return read ? 0 : 1;
}
