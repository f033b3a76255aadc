#pragma once

#include "Platform/GlSurface.h"

// A GL context that needs no display, with a default framebuffer of that many pixels.
class OffscreenContext : private GlSurface {
public:
    OffscreenContext(int width, int height);
};
