#pragma once

class Object;

// Puts a tutorial arrow at the upper right corner of `button`, where the arrow's tip points, whatever the
// button's pivot. Call it once the button has been laid out.
void PlaceArrowAtButton(Object& arrow, const Object& button);
