#pragma once

// The frame clock of the current world, in seconds. Game time stands still while the scale is 0.
struct Time {
    static float Delta();
    static double Now();
    static float UnscaledDelta();
    static double UnscaledNow();
    static float Scale();
    static void SetScale(float scale);
    static long FrameCount();
};
