/*
 * Colour arithmetic on four floats, usable at compile time; nothing here clamps its results.
 */
#pragma once

#include <cstdint>

// An sRGB colour with straight alpha; each part is 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // White takes this colour's own alpha, so mixing leaves the alpha as it was.
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

// The colour 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    // Shifts out one byte per part: 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b = 0.
    return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}
