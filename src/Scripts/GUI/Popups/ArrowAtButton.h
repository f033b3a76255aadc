#pragma once

#include "Engine/Math/Vectors.h"

class Object;

// Puts a tutorial arrow at a corner of `button`, where the arrow's tip points, whatever the button's pivot:
// `corner` is (0, 0) for the lower left and (1, 1), the default, for the upper right. Call it once the
// button has been laid out.
void PlaceArrowAtButton(Object& arrow, const Object& button, Vec2 corner = Vec2(1));
