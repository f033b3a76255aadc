#pragma once

// The seeded chance of the current world. Code that runs only in drawn frames must not use it, or the same
// seed would give another game with drawing than without.
struct Random {
    // From `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // From 0 up to but not including 1.
    static float Value();
};
