#pragma once

#include "device/Application.h"

#include <string_view>

/// Starts the book, and follows it into the background and back.
class AppDelegate : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override { return {.depth = 24, .stencil = 8}; }
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// The folder of the assets' variants for a frame this many pixels high.
    static std::string_view resolutionFolder(float frameHeight);

private:
    static void initPlugins();
};
