#pragma once

#include "Engine/Math/Vectors.h"

// Where something sits in a rectangle, nine ways.
enum class Alignment { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

// The alignment as a fraction of the rectangle: (0, 0) is the lower left corner, +Y up.
inline Vec2 AlignmentFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // The values run by row from the top, three to a row.
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1 - static_cast<float>(row) * 0.5f};
}
