#pragma once

#include "Engine/Math/Vectors.h"

// A box along the axes. It starts empty and grows round the points that it is given.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The bounds of this box once it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center = TransformPoint(matrix, Center());
        Vec3 reach(0);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
        return {center - reach, center + reach};
    }
};
