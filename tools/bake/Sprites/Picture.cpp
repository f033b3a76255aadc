/*
 * Holds the pixel work between painting and packing: pictures come in from PNG files or SDL
 * surfaces as tightly packed RGBA, are changed in memory and go out as PNG again. Colour is bled
 * before a picture is pasted, because Paste repeats the edge pixels as they are at that moment.
 */
#include "bake/Sprites/Picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <queue>

#include <SDL_image.h>

#include "bake/Common/BakeError.h"
#include "bake/Common/Files.h"

namespace {

// Fainter pixels come out of the painter with too few digits of colour to be trusted.
constexpr int faintestTrustedAlpha = 8;

}  // namespace

Picture Picture::Blank(int width, int height) {
    return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
}

Picture Picture::Load(const std::filesystem::path& png) {
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) throw BakeError(png.string(), IMG_GetError());
    return Take(surface);
}

Picture Picture::Take(SDL_Surface* surface) {
    // RGBA32 means the bytes r, g, b, a in memory on every platform, which is the layout of Pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so the caller's surface is gone even when the conversion fails.
    SDL_FreeSurface(surface);
    if (!rgba) throw std::runtime_error(SDL_GetError());
    Picture picture = Blank(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded, so pitch can exceed four bytes times the width and rows are
        // copied one by one.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&picture.At(0, y), row, rgba->w * sizeof(Pixel));
    }
    SDL_FreeSurface(rgba);
    return picture;
}

void Picture::Save(const std::filesystem::path& png) const {
    ReplaceFile(png, [&](const std::filesystem::path& draft) {
        // The surface only borrows the pixels, and freeing it leaves them alone.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        const bool saved = IMG_SavePNG(surface, draft.c_str()) == 0;
        SDL_FreeSurface(surface);
        if (!saved) throw BakeError(png.string(), IMG_GetError());
    });
}

bool Picture::IsBlank() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 0; });
}

// A breadth-first search from all visible pixels at once, so colour spreads in rings and the first
// to arrive is the nearest, counted in steps across and down. If no pixel is visible enough,
// nothing changes.
void Picture::BleedColour() {
    std::vector<bool> coloured(pixels.size());
    std::queue<int> front;
    for (int i = 0; i < width * height; ++i) {
        coloured[i] = pixels[i].a >= faintestTrustedAlpha;
        if (coloured[i]) front.push(i);
    }
    for (; !front.empty(); front.pop()) {
        const Pixel source = pixels[front.front()];
        const int x = front.front() % width;
        const int y = front.front() / width;
        for (const auto& [toX, toY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int to = toY * width + toX;
            // The edges are tested before coloured is read: x = -1 would otherwise give an index
            // in the row above or before the start.
            if (toX < 0 || toX >= width || toY < 0 || toY >= height || coloured[to]) continue;
            // Only the colour is taken over; alpha stays, so the picture keeps its shape.
            pixels[to] = {source.r, source.g, source.b, pixels[to].a};
            coloured[to] = true;
            front.push(to);
        }
    }
}

void Picture::Paste(const Picture& picture, int left, int top, int margin) {
    for (int y = -margin; y < picture.height + margin; ++y) {
        for (int x = -margin; x < picture.width + margin; ++x) {
            // Clamping repeats the edges: with width 3 and margin 2, x runs from -2 to 4 and reads
            // columns 0, 0, 0, 1, 2, 2, 2. The target must have room for the margin, as At checks
            // no bounds.
            At(left + x, top + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}
