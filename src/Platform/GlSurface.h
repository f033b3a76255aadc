#pragma once

#include <cstdint>

struct SDL_Window;

// A window of the system with a current OpenGL ES 3.0 context. It has colour only: the renderer brings its
// own depth and multisampling. Throws a `FatalError` when there is no usable GL.
class GlSurface {
public:
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

protected:
    GlSurface() = default;
    ~GlSurface();

    // Null leaves the choice of the driver to the system.
    void StartVideo(const char* driver);
    void Open(const char* title, int width, int height, uint32_t windowFlags);

    SDL_Window* window = nullptr;

private:
    void* context = nullptr;
    bool videoStarted = false;
};
