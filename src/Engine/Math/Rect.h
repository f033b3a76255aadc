/*
 * A rectangle held as two corners, from which size, centre and tests are derived on demand.
 */
#pragma once

#include "Engine/Math/Vectors.h"

// An upright rectangle, +Y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside, so a rectangle without area still contains its own corner.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    // Rectangles that do not meet give an inverted result: spans 0..1 and 2..3 give min 2 and max
    // 1, which `IsEmpty` reports.
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};
