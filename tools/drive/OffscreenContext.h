#pragma once

#include <memory>

namespace drive {

/// An OpenGL ES 2 context that draws into memory and needs no display. It is current on its thread while it lives.
class OffscreenContext {
public:
    /// RGBA with 8 bits each, 24 bits of depth and 8 of stencil. Null when the machine has no such GL.
    static std::unique_ptr<OffscreenContext> create(int width, int height);

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    OffscreenContext() = default;

    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

} // namespace drive
