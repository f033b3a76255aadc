#pragma once

#include <memory>

// Draws the interface of the current world over the picture of the world, into the default framebuffer:
// the world canvases first, seen by the main camera from the farthest to the nearest, then the screen
// canvases in their order. Each canvas is one draw call, as the sprites and the letters are sampled from
// two pictures side by side. Needs the GL context that it was made in.
class UiRenderer {
public:
    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    void Draw();
    // In the last `Draw`.
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu;
    int drawCalls = 0;
    int triangles = 0;
};
