#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Pixels with straight alpha, row by row from the top left.
struct Picture {
    static Picture Blank(int width, int height);
    static Picture Load(const std::filesystem::path& png);
    // Copies the surface and frees it.
    static Picture Take(SDL_Surface* surface);

    void Save(const std::filesystem::path& png) const;
    bool IsBlank() const;

    // Gives every clear pixel the colour of the nearest visible one. Smooth scaling mixes clear
    // pixels in, and black ones would draw a dark fringe.
    void BleedColour();
    // Copies a picture in and repeats its outermost pixels `margin` times around it.
    void Paste(const Picture& picture, int left, int top, int margin);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};
