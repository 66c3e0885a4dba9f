/*
 * Sets up a GL context on a pbuffer through EGL's surfaceless Mesa platform and makes it current
 * on the calling thread. Creation gives null at the first step that EGL refuses, and the
 * destructor releases whatever had been made by then.
 */
#include "drive/OffscreenContext.h"

#include "render/DriverThreads.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace drive {

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
    engine::leaveTheMainThreadAProcessor();
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return nullptr;

    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count decides.
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0)
        return nullptr;

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Owned from here on, so the early return below destroys a surface or context already made.
    std::unique_ptr<OffscreenContext> made(new OffscreenContext);
    made->display = display;
    made->surface = eglCreatePbufferSurface(display, config, size);
    made->context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (!made->surface || !made->context || !eglMakeCurrent(display, made->surface, made->surface, made->context))
        return nullptr;
    return made;
}

// The display stays initialised: it belongs to the process, and a later context uses it again.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context while it is current, so it is released first. Another
    // context that has since become current stays so.
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context)
        eglDestroyContext(display, context);
    if (surface)
        eglDestroySurface(display, surface);
}

} // namespace drive
