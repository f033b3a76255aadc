#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/System.h"

// The surface that the game is drawn on. Screen positions are in layout units from its lower left corner;
// it is at least 1080 by 1920 of them, and more along the side that has room to spare.
class Screen : public System {
public:
    static Screen& Current();

    static inline const Vec2 designSize{1080, 1920};

    void Resize(int width, int height) { pixels = glm::max(Vec2(width, height), Vec2(1)); }
    Vec2 Pixels() const { return pixels; }
    float PixelsPerUnit() const { return glm::min(pixels.x / designSize.x, pixels.y / designSize.y); }
    Vec2 Size() const { return pixels / PixelsPerUnit(); }
    Rect Area() const { return {Vec2(0), Size()}; }

    // Pixels count from the top left corner.
    Vec2 FromPixels(Vec2 point) const { return Vec2(point.x, pixels.y - point.y) / PixelsPerUnit(); }
    Vec2 ToPixels(Vec2 point) const {
        return {point.x * PixelsPerUnit(), pixels.y - point.y * PixelsPerUnit()};
    }

private:
    Vec2 pixels{540, 960};
};
