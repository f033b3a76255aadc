/*
 * Moves pixels between image files and tightly packed RGBA bytes by way of SDL surfaces, each
 * owned by a pointer that frees it on every path, a throw included.
 */
#include "Platform/Picture.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "Platform/FatalError.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

}  // namespace

Picture LoadPicture(const std::string& path) {
    // A failed load leaves `file` null and skips the conversion, so one check below covers both
    // steps.
    const Surface file = Own(IMG_Load(path.c_str()));
    const Surface surface =
        Own(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) throw FatalError("Cannot read the picture " + path + ": " + SDL_GetError());

    // A surface may pad its rows, so `pitch` can exceed this: 3 pixels take 12 bytes here whatever
    // the pitch, hence the copy row by row.
    const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
    Picture picture{surface->w, surface->h, std::vector<uint8_t>(rowBytes * surface->h)};
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        std::memcpy(&picture.rgba[row * rowBytes], pixels + static_cast<ptrdiff_t>(row) * surface->pitch,
                    rowBytes);
    }
    return picture;
}

void SavePng(const Picture& picture, const std::string& path) {
    // The surface borrows the picture's bytes and does not free them; saving only reads them,
    // despite the cast.
    const Surface surface = Own(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FatalError("Cannot write the picture " + path + ": " + SDL_GetError());
    }
}
