#pragma once

#include <cmath>
#include <cstdlib>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"
#include "Platform/Picture.h"

// What tests look at in a picture of the screen, top row first.

// The colour at a point of the layout, whose units count up from the lower left corner of a screen 1080 wide.
inline Color PixelAt(const Picture& picture, Vec2 layoutPoint) {
    const float scale = static_cast<float>(picture.width) / 1080.0f;
    const int x = static_cast<int>(layoutPoint.x * scale);
    const int y = picture.height - 1 - static_cast<int>(layoutPoint.y * scale);
    const uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

// How many pixels of a box, in pixels from the top left corner, differ clearly between two pictures.
inline int ChangedPixels(const Picture& one, const Picture& other, Vec2 from, Vec2 to) {
    int changed = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(one.width) + static_cast<size_t>(x)) * 4;
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(one.rgba[at + channel] - other.rgba[at + channel]);
            changed += difference > 60;
        }
    }
    return changed;
}
