#pragma once

#include <array>

#include "Engine/Math/Bounds.h"

// The space that a view and projection see, as six planes, for throwing away what cannot show.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // False only for a box that lies wholly outside; a box that might touch the view counts as seen.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;  // inside where dot(plane, (point, 1)) >= 0
};
