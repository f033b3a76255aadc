/*
 * Loads four font faces through FreeType, answers measurements in ems from them and draws letters
 * into one shared byte picture. `Advance` and `Raster` look in a cache first; a miss in `Raster`
 * goes to `Draw`, which renders the shape, packs it on the current shelf and widens `changedRows`.
 * When the picture is full, `Draw` empties it together with the glyph cache and raises `version`,
 * since uv coordinates handed out earlier no longer hold.
 */
#include "Engine/Ui/Glyphs.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Utf8.h"
#include "Platform/Devices.h"
#include "Platform/FatalError.h"
#include "Platform/Files.h"

namespace {

constexpr const char* faceFiles[] = {"Inter-SemiBold.otf", "Inter-Bold.otf", "Inter-ExtraBold.otf",
                                     "Inter-Black.otf"};
// Where the fonts are looked for: beside the game's data first, then where the system keeps them.
constexpr const char* systemFontFolder = "/usr/share/fonts/opentype/inter";

// Packs the four values into separate bit ranges: character 0-31, weight 32-35, size 36-51,
// outline 52-59. The limits of 1000 and 100 in `Raster` fit their ranges, so two different glyphs
// cannot share a key.
uint64_t KeyOf(FontWeight weight, char32_t character, int pixelSize, int outline) {
    return static_cast<uint64_t>(character) | static_cast<uint64_t>(weight) << 32 |
           static_cast<uint64_t>(pixelSize & 0xFFFF) << 36 | static_cast<uint64_t>(outline & 0xFF) << 52;
}

}  // namespace

struct Glyphs::Fonts {
    FT_Library library = nullptr;
    std::array<FT_Face, 4> faces{};
    FT_Stroker stroker = nullptr;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_set<char32_t> missing;  // reported already

    // Faces and the stroker belong to the library, so they go before it. The null checks matter
    // when the `Glyphs` constructor throws halfway, with only some faces open.
    ~Fonts() {
        if (stroker) FT_Stroker_Done(stroker);
        for (FT_Face face : faces) {
            if (face) FT_Done_Face(face);
        }
        if (library) FT_Done_FreeType(library);
    }
};

Glyphs& Glyphs::Current() { return World::Current().Get<Glyphs>(); }

Glyphs::Glyphs() : fonts(std::make_unique<Fonts>()), pixels(static_cast<size_t>(atlasSize) * atlasSize, 0) {
    if (FT_Init_FreeType(&fonts->library)) throw FatalError("FreeType did not start");
    FT_Stroker_New(fonts->library, &fonts->stroker);
    const std::string shipped = World::Current().devices.assetFolder + "/fonts";
    for (size_t i = 0; i < fonts->faces.size(); ++i) {
        std::string path = shipped + "/" + faceFiles[i];
        if (!FileExists(path)) path = std::string(systemFontFolder) + "/" + faceFiles[i];
        if (FT_New_Face(fonts->library, path.c_str(), 0, &fonts->faces[i])) {
            throw FatalError("Cannot read the font " + path);
        }
    }
    // A white block for anything that wants plain colour from this picture.
    shelfX = shelfHeight = 4;
    // `WhiteUv` points at (2, 2), the middle of this block, so blending with neighbouring pixels
    // still reads 255.
    for (int y = 0; y < 4; ++y) std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(y) * atlasSize, 4, 255);
}

Glyphs::~Glyphs() = default;

Glyphs::FontMetrics Glyphs::Metrics(FontWeight weight) {
    const FT_Face face = fonts->faces[static_cast<int>(weight)];
    const float em = face->units_per_EM;
    return {face->ascender / em, face->descender / em, face->height / em};
}

bool Glyphs::Has(FontWeight weight, char32_t character) const {
    return FT_Get_Char_Index(fonts->faces[static_cast<int>(weight)], character) != 0;
}

float Glyphs::Advance(FontWeight weight, char32_t character) {
    const uint64_t key = KeyOf(weight, character, 0, 0);
    if (const auto found = fonts->advances.find(key); found != fonts->advances.end()) return found->second;
    const FT_Face face = fonts->faces[static_cast<int>(weight)];
    // Index 0 is the font's box for a missing letter; its advance is cached like any other.
    // `missing` is shared by the weights, so a character is reported once, not once per face.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // The font draws an empty box for a letter that it lacks; say so once, since the player sees a gap.
    if (index == 0 && character >= U' ' && fonts->missing.insert(character).second) {
        Log::Error(fmt::format("No glyph in the font for U+{:04X} \"{}\"", static_cast<uint32_t>(character),
                               EncodeUtf8(std::u32string(1, character))));
    }
    FT_Fixed advance = 0;
    // Unscaled font units, so the result doesn't depend on the pixel size that `Draw` last set on
    // the face.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return fonts->advances[key] = static_cast<float>(advance) / face->units_per_EM;
}

// The returned reference survives later insertions, but not the clearing of the cache when the
// picture fills up, so don't keep it across another call.
const Glyphs::Glyph& Glyphs::Raster(FontWeight weight, char32_t character, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    outline = std::clamp(outline, 0, 100);
    const uint64_t key = KeyOf(weight, character, pixelSize, outline);
    if (const auto found = fonts->glyphs.find(key); found != fonts->glyphs.end()) return found->second;
    // `Draw` runs before the entry is made, so a clear inside it can't remove the new glyph. A
    // failed drawing is cached too, as an empty glyph.
    return fonts->glyphs[key] = Draw(weight, character, pixelSize, outline);
}

Glyphs::Glyph Glyphs::Draw(FontWeight weight, char32_t character, int pixelSize, int outline) {
    const FT_Face face = fonts->faces[static_cast<int>(weight)];
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_TARGET_LIGHT)) return {};
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (outline > 0) {
        // The stroker's radius is in 64ths of a pixel: an outline of 3 becomes 192.
        FT_Stroker_Set(fonts->stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, fonts->stroker, false, true);
    }
    // On success this frees the outline shape and puts the bitmap in `shape`; on failure the old
    // shape remains and must be freed here.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        FT_Done_Glyph(shape);
        return {};
    }
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Glyph glyph;
    // `top` is the height of the upper edge above the baseline: with top 10 and height 14 the
    // lower edge lies at -4.
    glyph.offset = {bitmapGlyph->left, bitmapGlyph->top - height};
    glyph.size = {width, height};
    // A space has no pixels, so it takes no room in the picture and keeps zero uvs.
    if (width > 0 && height > 0 && width + 2 < atlasSize && height + 2 < atlasSize) {
        // One empty pixel between neighbours keeps them from bleeding into each other.
        if (shelfX + width + 2 > atlasSize) {
            shelfY += shelfHeight;
            shelfX = shelfHeight = 0;
        }
        if (shelfY + height + 2 > atlasSize) {
            // Full: start again, and let every text draw its glyphs anew.
            std::fill(pixels.begin() + static_cast<ptrdiff_t>(4) * atlasSize, pixels.end(), 0);
            fonts->glyphs.clear();
            shelfX = 4;
            shelfY = shelfHeight = 0;
            ++version;
            changedRows = {0, atlasSize};
        }
        const int x = shelfX + 1;
        const int y = shelfY + 1;
        for (int row = 0; row < height; ++row) {
            // Rows of the bitmap lie `pitch` bytes apart, which need not equal the width.
            const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            std::copy_n(source, width, pixels.begin() + static_cast<ptrdiff_t>(y + row) * atlasSize + x);
        }
        shelfX += width + 2;
        shelfHeight = std::max(shelfHeight, height + 2);
        // Picture rows run downwards, so the lower left corner has the larger v: a 10 by 12 glyph
        // at (5, 1) gets (5, 13) and (15, 1), over 2048.
        glyph.uvMin = Vec2(x, y + height) / static_cast<float>(atlasSize);
        glyph.uvMax = Vec2(x + width, y) / static_cast<float>(atlasSize);
        // An empty range is replaced, not merged; merging with {0, 0} would always stretch it up
        // to row 0.
        changedRows =
            changedRows.first == changedRows.second
                ? std::pair(y, y + height)
                : std::pair(std::min(changedRows.first, y), std::max(changedRows.second, y + height));
    }
    FT_Done_Glyph(shape);
    return glyph;
}
