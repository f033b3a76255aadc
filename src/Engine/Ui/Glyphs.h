#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/System.h"

// The heavy faces that the interface is set in, from body text up to titles and numbers.
enum class FontWeight { SemiBold, Bold, ExtraBold, Black };

// The shapes of letters, and one picture of all the letters drawn so far at the sizes that the screen
// needs them. Text measures in ems, so that its layout is the same on every screen, and draws with glyphs
// made at the real pixel size, so that it stays crisp.
class Glyphs : public System {
public:
    struct FontMetrics {
        float ascender;   // ems above the baseline
        float descender;  // ems below it, negative
        float lineHeight;
    };
    // A glyph in the picture. `offset` leads from the pen on the baseline to its lower left corner.
    struct Glyph {
        Vec2 uvMin{0};
        Vec2 uvMax{0};
        Vec2 offset{0};  // pixels
        Vec2 size{0};    // pixels
    };

    static constexpr int atlasSize = 2048;  // pixels a side, one byte each

    static Glyphs& Current();
    Glyphs();
    ~Glyphs() override;

    FontMetrics Metrics(FontWeight weight);
    // Whether the font draws the character, rather than an empty box.
    bool Has(FontWeight weight, char32_t character) const;
    // Ems. A character that the font lacks is a logged error, once.
    float Advance(FontWeight weight, char32_t character);
    // Grown by `outline` pixels on every side for the outline drawn under the letter.
    const Glyph& Raster(FontWeight weight, char32_t character, int pixelSize, int outline = 0);

    // A point of the picture that is fully covered, for plain colour.
    static Vec2 WhiteUv() { return Vec2(2.0f / atlasSize); }
    // The picture, top row first. A full one starts again and raises the version.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    unsigned Version() const { return version; }
    // The rows drawn into since the last call, as [first, last); empty when none.
    std::pair<int, int> TakeChangedRows() { return std::exchange(changedRows, {0, 0}); }

private:
    struct Fonts;
    Glyph Draw(FontWeight weight, char32_t character, int pixelSize, int outline);

    std::unique_ptr<Fonts> fonts;
    std::vector<uint8_t> pixels;
    unsigned version = 1;
    std::pair<int, int> changedRows{0, atlasSize};
    // The shelf that glyphs are being put on.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};
