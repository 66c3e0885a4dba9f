#pragma once

namespace engine {

/// Bits a pixel that the application wants of its GL surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// The base of the one object through which a host tells the book of its life cycle, on the main thread.
class Application {
public:
    /// Null until one has been constructed.
    static Application* instance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Asked before the GL surface is created.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }

    /// The surface exists and the frame size is known. False ends the start.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

protected:
    Application();
};

/// Defined by the book: constructs its application, after the host has filled in `host()`. Once a start.
void createApplication();

} // namespace engine
