/*
 * Turns a string with tags into placed letters and inline sprites, and draws them. `Parse` makes
 * atoms that carry their style, `Setter` measures them, breaks them into lines and aligns these,
 * and `Build` draws the result. `Current` keeps the finished layout until something in its key
 * changes. The preferred sizes have caches of their own, so asking for them leaves that layout
 * alone. Positions in a layout count from the upper left corner of the element's rectangle with +Y
 * up, so lower lines have smaller Y.
 */
#include "Engine/Ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiMesh.h"
#include "Engine/Ui/Utf8.h"

namespace {

// How a stretch of the text is set. A size of 0 follows the element's.
struct Style {
    FontWeight weight;
    // Without a value, the letters take the element's tint when they are drawn.
    std::optional<Color> color;
    float size = 0;
};

// A character or an inline sprite, before it is placed.
struct Atom {
    char32_t character = 0;
    // Not empty for an inline sprite, whose `character` stays 0; the rest of the code tells the
    // two apart by this.
    std::string sprite;
    Style style;
};

// One step up the enum, stopping at `Black`, so nested bold tags go on getting bolder. It relies
// on the weights being declared from light to heavy with consecutive values.
FontWeight Bolder(FontWeight weight) {
    return weight == FontWeight::Black ? weight : static_cast<FontWeight>(static_cast<int>(weight) + 1);
}

// Takes # with six hex digits, or eight where the last two are the alpha. #FF800080 gives the
// color 0xFF8000 with alpha 128 / 255, about 0.5. Anything else gives no value, and the tag then
// stays in the text as written.
std::optional<Color> ParseColor(std::u32string_view value) {
    if (value.empty() || value[0] != U'#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    for (const char32_t c : value.substr(1)) {
        const int digit = c >= U'0' && c <= U'9'   ? static_cast<int>(c - U'0')
                          : c >= U'a' && c <= U'f' ? static_cast<int>(c - U'a') + 10
                          : c >= U'A' && c <= U'F' ? static_cast<int>(c - U'A') + 10
                                                   : -1;
        if (digit < 0) return std::nullopt;
        bits = bits << 4 | digit;
    }
    if (value.size() == 7) return Rgb(bits);
    return Rgb(bits >> 8, (bits & 0xFF) / 255.0f);
}

// Strips one pair of matching quotes. A single quote mark on its own is too short to be a pair and
// stays.
std::u32string_view Unquoted(std::u32string_view value) {
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Reads the tags it knows into styles; anything else stays as written.
std::vector<Atom> Parse(const std::u32string& text, FontWeight weight, bool rich) {
    std::vector<Atom> atoms;
    // `styles` is always one longer than `opened`: the first entry is the element's own style,
    // which no closing tag can remove.
    std::vector<Style> styles{{weight}};
    std::vector<char> opened;  // 'b', 'c' or 's' for each style above the first
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            const size_t close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                const std::u32string_view tag = std::u32string_view(text).substr(i + 1, close - i - 1);
                // Starts from the style around it, so a color inside bold text stays bold.
                Style next = styles.back();
                bool known = true;
                char kind = 0;
                if (tag == U"b") {
                    next.weight = Bolder(next.weight);
                    kind = 'b';
                } else if (tag.starts_with(U"color=")) {
                    next.color = ParseColor(Unquoted(tag.substr(6)));
                    known = next.color.has_value();
                    kind = 'c';
                } else if (tag.starts_with(U"size=")) {
                    const std::string number = EncodeUtf8(std::u32string(Unquoted(tag.substr(5))));
                    char* end = nullptr;
                    next.size = std::strtof(number.c_str(), &end);
                    // The whole value must be a number above 0: "30" is taken, while "30px" leaves
                    // `end` at the p and the tag stays visible.
                    known = !number.empty() && *end == 0 && next.size > 0;
                    kind = 's';
                } else if (tag == U"/b" || tag == U"/color" || tag == U"/size") {
                    const char wanted = tag[1] == U'b' ? 'b' : tag[1] == U'c' ? 'c' : 's';
                    // Only the innermost open tag can be closed. In <b><color=#FF0000>x</b> the
                    // last tag finds 'c' on top, so it is shown as text and both styles go on.
                    known = !opened.empty() && opened.back() == wanted;
                    if (known) {
                        opened.pop_back();
                        styles.pop_back();
                    }
                } else if (tag.starts_with(U"sprite name=") || tag.starts_with(U"sprite=")) {
                    const size_t equals = tag.find(U'=');
                    Atom atom{0, EncodeUtf8(std::u32string(Unquoted(tag.substr(equals + 1)))), styles.back()};
                    known = !atom.sprite.empty();
                    if (known) atoms.push_back(std::move(atom));
                } else {
                    known = false;
                }
                if (known) {
                    // Closing tags and sprites leave `kind` at 0, as they open no style.
                    if (kind) {
                        styles.push_back(next);
                        opened.push_back(kind);
                    }
                    // The loop's own step then moves past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        // For an unknown tag only the opening bracket is taken here, and reading goes on right
        // after it. So in "a < b <b>c" the first bracket is shown and the bold tag still works.
        atoms.push_back({text[i], {}, styles.back()});
    }
    return atoms;
}

struct Measured {
    float size;     // layout units
    float advance;  // layout units
    Vec2 box{0};    // of a sprite
};

// Sets one list of atoms once: `measured` runs parallel to `atoms`, and `Set` adds to `lineRanges`
// without clearing it, so a second try needs a new setter. The atoms are held by reference and
// must outlive it.
class Setter {
public:
    Setter(const std::vector<Atom>& atoms, float baseSize, float scale, float lineSpacing)
        : atoms(atoms), lineSpacing(lineSpacing) {
        Glyphs& glyphs = Glyphs::Current();
        for (const Atom& atom : atoms) {
            // Sizes from tags are scaled as well, so text that shrinks keeps its proportions.
            const float size = (atom.style.size > 0 ? atom.style.size : baseSize) * scale;
            if (!atom.sprite.empty()) {
                const Sprite* sprite = SpriteAtlas::Current().Find(atom.sprite);
                // At size 40, a sprite of 64 by 32 becomes 88 by 44 and advances by 88 + 2.4. A
                // name that is not in the atlas takes up a square.
                const float height = size * 1.1f;
                const float width =
                    sprite && sprite->size.y > 0 ? height * sprite->size.x / sprite->size.y : height;
                measured.push_back({size, width + size * 0.06f, {width, height}});
            } else {
                measured.push_back({size, glyphs.Advance(atom.style.weight, atom.character) * size});
            }
        }
    }

    // Places everything in lines no wider than `width`.
    Text::Layout Set(float width) {
        Text::Layout layout;
        std::vector<std::pair<size_t, size_t>> lines;  // atom ranges
        size_t start = 0;
        // The test lets an empty text through once, so that it still gets one line and a height.
        while (start <= atoms.size()) {
            float x = 0;
            size_t end = start;
            size_t lastBreak = std::string::npos;  // the space after which the line may end
            bool forced = false;
            // With letters of 10, spaces of 5 and a width of 50, "aaa bbb" reaches 45 at the first
            // b and would reach 55 at the second. The line goes back to the space, and the next
            // one starts at the first b.
            for (; end < atoms.size(); ++end) {
                const char32_t c = atoms[end].character;
                if (c == U'\n') {
                    forced = true;
                    break;
                }
                if (c == U' ') {
                    // A space never starts a new line by being too wide; it may hang over the
                    // edge.
                    lastBreak = end;
                } else if (x + measured[end].advance > width + 0.01f && end > start) {
                    // Needs at least one atom on the line before it breaks; otherwise a letter
                    // wider than `width` would keep `start` in place and the loop would not end.
                    break;
                }
                x += measured[end].advance;
            }
            if (end < atoms.size() && !forced && lastBreak != std::string::npos && lastBreak >= start) {
                end = lastBreak;  // the line ends at the space, which is not shown
            }
            lines.emplace_back(start, end);
            if (end >= atoms.size()) break;
            // Drops the newline or the space at which the line ended. A word cut in the middle
            // loses nothing.
            const bool skip = forced || atoms[end].character == U' ';
            start = end + (skip ? 1 : 0);
            // A newline at the very end opens an empty last line, which adds to the height and is
            // where `end` then lies.
            if (forced && start == atoms.size()) {
                lines.emplace_back(start, start);
                break;
            }
        }
        // The same metrics serve all weights, so bold and plain letters share a baseline.
        const Glyphs::FontMetrics metrics = Glyphs::Current().Metrics(FontWeight::Bold);
        float top = 0;
        for (const auto& [from, to] : lines) {
            float biggest = 0;
            float lineWidth = 0;
            for (size_t i = from; i < to; ++i) {
                biggest = std::max(biggest, measured[i].size);
                lineWidth += measured[i].advance;
            }
            // A line without letters, such as an empty one, is as high as the text's first size.
            if (biggest == 0)
                biggest = measured.empty() ? emptySize : measured[std::min(from, measured.size() - 1)].size;
            // The height left over beyond ascender and descender is split evenly above and below.
            // For example, with size 20, line height 1.2, spacing 1.5, ascender 0.9 and descender
            // -0.3 the line is 36 high, 12 is left over, and the baseline lies 6 + 18 = 24 below
            // the top.
            const float height = biggest * metrics.lineHeight * lineSpacing;
            const float baseline = top - (height - biggest * (metrics.ascender - metrics.descender)) / 2 -
                                   biggest * metrics.ascender;
            // Spaces at the end of a wrapped line do not count towards its width.
            size_t last = to;
            while (last > from && atoms[last - 1].character == U' ') --last;
            float trimmed = 0;
            for (size_t i = from; i < last; ++i) trimmed += measured[i].advance;
            float x = 0;
            // Items do not match atoms by index, since the newlines and spaces at line ends were
            // dropped, so `Align` needs the range of items for each line.
            const size_t firstItem = layout.items.size();
            for (size_t i = from; i < to; ++i) {
                const Atom& atom = atoms[i];
                Text::Placed placed;
                placed.character = atom.character;
                placed.sprite = atom.sprite;
                placed.weight = atom.style.weight;
                placed.size = measured[i].size;
                placed.pen = {x, baseline};
                placed.box = measured[i].box;
                placed.ownColor = atom.style.color.has_value();
                if (placed.ownColor) placed.color = *atom.style.color;
                layout.items.push_back(std::move(placed));
                x += measured[i].advance;
            }
            lineRanges.push_back({firstItem, layout.items.size(), trimmed});
            layout.size.x = std::max(layout.size.x, trimmed);
            // Uses the width with its trailing spaces, unlike the size, so a space at the end of
            // the text still moves the end on.
            layout.end = {lineWidth, baseline};
            layout.endLineHeight = height;
            top -= height;
        }
        layout.size.y = -top;
        return layout;
    }

    // Moves each line across, and the block up or down, as the alignment asks.
    void Align(Text::Layout& layout, Vec2 box, Alignment alignment) const {
        const Vec2 fraction = AlignmentFraction(alignment);
        // At the top the fraction is 1 and nothing moves. A block of 40 in a box of 100 goes down
        // by 30 at 0.5. A block higher than its box gives a negative value and sticks out on both
        // sides.
        const float down = (box.y - layout.size.y) * (1 - fraction.y);
        for (const auto& range : lineRanges) {
            const float across = (box.x - range.width) * fraction.x;
            for (size_t i = range.from; i < range.to; ++i) layout.items[i].pen += Vec2(across, -down);
        }
        if (!lineRanges.empty()) {
            layout.end += Vec2((box.x - lineRanges.back().width) * fraction.x, -down);
        }
    }

    // The size for a text without atoms, which has nothing measured to go by; it must be set
    // before `Set`.
    float emptySize = 0;

private:
    struct LineRange {
        size_t from, to;
        float width;
    };
    const std::vector<Atom>& atoms;
    float lineSpacing;
    std::vector<Measured> measured;
    std::vector<LineRange> lineRanges;
};

Text::Layout SetText(const std::vector<Atom>& atoms, float baseSize, float scale, float lineSpacing,
                     float width, Vec2 box, Alignment alignment) {
    Setter setter(atoms, baseSize, scale, lineSpacing);
    setter.emptySize = baseSize * scale;
    Text::Layout layout = setter.Set(width);
    setter.Align(layout, box, alignment);
    layout.shownSize = baseSize * scale;
    return layout;
}

// Half a unit of slack keeps rounding from counting as overflow.
bool Fits(const Text::Layout& layout, Vec2 box) {
    return layout.size.x <= box.x + 0.5f && layout.size.y <= box.y + 0.5f;
}

}  // namespace

Text::Text(const Options& options)
    : text(options.text),
      fontSize(options.fontSize),
      weight(options.weight),
      alignment(options.alignment),
      wrap(options.wrap),
      lineSpacing(options.lineSpacing),
      outlineColor(options.outlineColor),
      outlineWidth(options.outlineWidth),
      shrinkToFit(options.shrinkToFit),
      minSize(options.minSize),
      richText(options.richText) {
    color = options.color;
    raycastTarget = options.raycastTarget;
}

// Holds what decides where things are placed. The element's color and outline are left out, so
// changing them does not lay the text out again. Any new setting that moves letters has to be
// added here, in the order in which `Key` declares its fields.
Text::Key Text::MakeKey(Vec2 size) const {
    return {text,   fontSize,  lineSpacing, minSize,     size.x,  size.y,
            weight, alignment, wrap,        shrinkToFit, richText};
}

// The reference is to the cached layout, so a later call may change what it shows if the text or
// the rectangle has changed.
const Text::Layout& Text::Current() {
    const Vec2 box = Owner().Rectangle()->LocalRect().Size();
    Key wanted = MakeKey(box);
    if (laidOut && wanted == key) return layout;
    key = std::move(wanted);
    laidOut = true;
    const std::vector<Atom> atoms = Parse(DecodeUtf8(text), weight, richText);
    // Without wrapping, the line is so wide that only newlines break it.
    const float width = wrap ? box.x : 1e9f;
    layout = SetText(atoms, fontSize, 1, lineSpacing, width, box, alignment);
    layout.overflows = !Fits(layout, box);
    if (shrinkToFit && layout.overflows && fontSize > 0) {
        // The largest scale that fits, to a hundredth of the size.
        float low = std::min(1.0f, minSize / fontSize);
        // The full size is known not to fit. The search below keeps `low` at a scale that fits,
        // with `best` as its layout, and `high` at one that does not.
        float high = 1;
        Layout best = SetText(atoms, fontSize, low, lineSpacing, width, box, alignment);
        if (Fits(best, box)) {
            // Halves the gap each time: from 0.25 to 1 it takes eight steps to get below 0.005. If
            // even the smallest scale does not fit, the search is skipped and that smallest layout
            // is shown.
            for (int step = 0; step < 12 && high - low > 0.005f; ++step) {
                const float middle = (low + high) / 2;
                Layout trial = SetText(atoms, fontSize, middle, lineSpacing, width, box, alignment);
                if (Fits(trial, box)) {
                    low = middle;
                    best = std::move(trial);
                } else {
                    high = middle;
                }
            }
        }
        // `SetText` does not fill in `overflows`, so it has to be worked out for the chosen
        // layout.
        best.overflows = !Fits(best, box);
        layout = std::move(best);
    }
    return layout;
}

float Text::ShownSize() { return Current().shownSize; }
bool Text::Overflows() { return Current().overflows; }
Vec2 Text::EndPosition() {
    const Rect rect = Owner().Rectangle()->LocalRect();
    return Vec2(rect.min.x, rect.max.y) + Current().end;
}
float Text::EndLineHeight() { return Current().endLineHeight; }

Vec2 Text::PreferredSize() {
    // The size is left out of the key, because text on unbroken lines does not depend on the
    // rectangle. Resizing the element therefore causes no new measuring.
    const Key wanted = MakeKey(Vec2(0));
    if (!preferredKnown || wanted != preferredKey) {
        preferredKey = wanted;
        preferredKnown = true;
        const std::vector<Atom> atoms = Parse(DecodeUtf8(text), weight, richText);
        preferred = SetText(atoms, fontSize, 1, lineSpacing, 1e9f, Vec2(0), Alignment::UpperLeft).size;
    }
    return preferred;
}

// The height at full size, without shrinking, when wrapped to `width`. One width is remembered, so
// asking for two in turn sets the text anew each time.
float Text::PreferredHeight(float width) {
    const Key wanted = MakeKey({width, 0});
    if (!wrappedKnown || wanted != wrappedKey) {
        wrappedKey = wanted;
        wrappedKnown = true;
        const std::vector<Atom> atoms = Parse(DecodeUtf8(text), weight, richText);
        wrappedHeight =
            SetText(atoms, fontSize, 1, lineSpacing, wrap ? width : 1e9f, Vec2(0), Alignment::UpperLeft)
                .size.y;
    }
    return wrappedHeight;
}

void Text::Build(UiMesh& mesh) {
    const Layout& shown = Current();
    const Rect rect = Owner().Rectangle()->LocalRect();
    const Vec2 corner(rect.min.x, rect.max.y);
    const Color tint = TintedColor();
    Glyphs& glyphs = Glyphs::Current();
    const float ppu = mesh.pixelsPerUnit;
    if (ppu <= 0) return;
    // The pen in the element's space, on a whole pixel of the screen when the canvas lies flat on it.
    const auto penAt = [&](Vec2 pen) {
        // Rounds on the screen and then goes back to the element's units. With 2 pixels a unit and
        // an origin at 10.3, a pen at 5 falls on 20.3, is rounded to 20 and comes back as 9.7 / 2
        // = 4.85.
        if (!mesh.snap) return pen;
        const Vec2 pixels = glm::round(mesh.pixelOrigin + pen * ppu) - mesh.pixelOrigin;
        return pixels / ppu;
    };
    const auto drawLetters = [&](int outline, bool fill) {
        for (const Placed& item : shown.items) {
            if (!item.sprite.empty() || item.character <= U' ') continue;
            // Glyphs are drawn at whole pixel sizes, while their pens keep the advances of the
            // exact size.
            const int pixelSize = static_cast<int>(std::lround(item.size * ppu));
            if (pixelSize < 1) continue;
            const Glyphs::Glyph& glyph = glyphs.Raster(item.weight, item.character, pixelSize, outline);
            if (glyph.size.x <= 0) continue;
            const Vec2 origin = penAt(corner + item.pen) + glyph.offset / ppu;
            // A color from a tag replaces the tint but still fades with it: alpha 0.5 under a tint
            // of 0.5 gives 0.25.
            Color look = fill ? (item.ownColor ? item.color.WithAlpha(item.color.a * tint.a) : tint)
                              : outlineColor * stateTint;
            // The outline fades along with the element's own color.
            if (!fill) look.a *= color.a;
            mesh.Quad({origin, origin + glyph.size / ppu}, glyph.uvMin, glyph.uvMax, look, UiTexture::Glyphs);
        }
    };
    // All outlines go down before any fill, so that a letter's outline does not cover the letter
    // beside it. A thin outline is at least one pixel wide.
    if (outlineWidth > 0) drawLetters(std::max(1, static_cast<int>(std::lround(outlineWidth * ppu))), false);
    drawLetters(0, true);
    for (const Placed& item : shown.items) {
        if (item.sprite.empty()) continue;
        const Sprite* sprite = SpriteAtlas::Current().Find(item.sprite);
        if (!sprite) continue;
        // The shift of 0.03 is half of the extra 0.06 in the sprite's advance, which leaves equal
        // gaps on both sides. The sprite reaches 0.24 of the size below the baseline.
        const Vec2 lower = corner + item.pen + Vec2(item.size * 0.03f, -item.size * 0.24f);
        // White keeps the sprite's own colors, so only the alpha of the tint reaches it.
        mesh.Quad({lower, lower + item.box}, sprite->uvMin, sprite->uvMax, Rgb(0xFFFFFF, tint.a));
    }
}
