#pragma once

#include <memory>

#include "Platform/Picture.h"

// Draws the world as the main camera sees it: meshes lit by the scene's sun and sky with soft shadows,
// translucent surfaces over them, then particles, all multisampled and resolved into the default
// framebuffer, which the interface may then draw over. One renderer serves one GL context, which must be
// current whenever it is used.
class WorldRenderer {
public:
    // What the last `Draw` did, to keep an eye on its cost.
    struct Stats {
        int drawCalls = 0;        // in all passes
        int triangles = 0;        // in the picture
        int shadowTriangles = 0;  // drawn into the shadow map and its cache of still casters
        int stillShadows = 0;     // 1 when that cache was drawn anew, else 0
        int staticChunks = 0;     // merged meshes of still objects, seen or not
        int chunksMerged = 0;     // of those, merged anew in this frame
        int culled = 0;           // meshes and chunks that the camera cannot see
        int particles = 0;
        int meshBuffers = 0;  // meshes with a copy on the graphics card
    };

    WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // Draws the current world over the whole screen, at `Screen::Current().Pixels()`. Leaves the default
    // framebuffer bound, the viewport at the full screen, depth test, culling and blending off, and GL's
    // default front faces.
    void Draw();
    // The screen as it is now in the default framebuffer, opaque, top row first.
    static Picture ReadPixels();
    const Stats& LastFrame() const;

private:
    struct Gl;
    std::unique_ptr<Gl> gl;
};
