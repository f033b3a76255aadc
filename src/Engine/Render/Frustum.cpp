/*
 * Takes six planes from a combined matrix and tests boxes against them, one plane at a time.
 */
#include "Engine/Render/Frustum.h"

#include <algorithm>

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        const auto side = static_cast<size_t>(axis) * 2;
        // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 give two planes per axis.
        planes[side] = rows[3] + rows[axis];
        planes[side + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // The corner of the box farthest along the plane's inside direction.
        const float reach = glm::dot(glm::abs(normal), half);
        // Only the sign counts, so the planes need no normalising.
        return glm::dot(normal, center) + plane.w + reach >= 0;
    });
}
