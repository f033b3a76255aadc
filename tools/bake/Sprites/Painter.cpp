/*
 * Paints a sprite by first turning its emoji and sprite links into names of PNG files in the
 * cache, then running the converter on the result. Paint and WithPictureFiles call each other, so
 * nested sprites are painted before the one that shows them. The set underWay holds the names on
 * the current path and stops a circle.
 */
#include "bake/Sprites/Painter.h"

#include <fmt/format.h>

#include "bake/Common/BakeError.h"
#include "bake/Common/Files.h"
#include "bake/Common/Programs.h"
#include "bake/Sprites/Picture.h"

namespace fs = std::filesystem;

namespace {

// Pixels. Anything wider is two glyphs, because the font does not know the joined sequence.
constexpr int widestEmoji = 160;

}  // namespace

Painter::Painter(const Drawings& drawings, const fs::path& emojiFont, fs::path cache)
    : drawings(drawings), cache(std::move(cache)) {
    // The parameter of the same name has been moved from by now, so the member must be named with
    // this.
    fs::create_directories(this->cache);
    // The font holds pictures of one size, whatever size is asked for.
    if (TTF_Init() == 0) font = TTF_OpenFont(emojiFont.c_str(), 0);
    if (!font) throw BakeError(emojiFont.string(), TTF_GetError());
}

Painter::~Painter() {
    TTF_CloseFont(font);
    TTF_Quit();
}

fs::path Painter::Paint(const std::string& name) {
    const Drawing& drawing = drawings.at(name);
    if (!underWay.insert(name).second) throw BakeError(drawing.place, name + " shows itself");
    const std::string svg = WithPictureFiles(drawing);
    // Only sprites still being resolved stay in the set, so several drawings may show the same
    // one.
    underWay.erase(name);

    // The hash is taken after the links are replaced. Those links now name files by content, so a
    // change in a nested sprite changes this text too and leads to a new file.
    fs::path png = FileFor(svg);
    if (fs::exists(png)) return png;
    // The SVG lies beside the PNG files because its links are bare file names, relative to its own
    // folder.
    const fs::path source = fs::path(png).replace_extension(".svg");
    WriteFile(source, svg);
    ReplaceFile(png, [&](const fs::path& draft) {
        RunProgram({"rsvg-convert", source, "--output", draft}, drawing.place);
    });
    return png;
}

std::string Painter::WithPictureFiles(const Drawing& drawing) {
    std::string svg = drawing.svg;
    const auto replaceLinks = [&](const std::string& scheme, const auto& paint) {
        // Each replacement removes the scheme, so the search can start over and ends when no link
        // is left. The leading quote limits it to values that begin with the scheme.
        for (size_t at; (at = svg.find('"' + scheme)) != std::string::npos;) {
            const size_t start = at + 1;
            const size_t length = svg.find('"', start) - start;
            const fs::path file = paint(svg.substr(start, length).substr(scheme.size()));
            svg.replace(start, length, file.filename());
        }
    };
    replaceLinks("emoji:", [&](const std::string& emoji) { return PaintEmoji(emoji, drawing.place); });
    replaceLinks("sprite:", [&](const std::string& name) {
        if (!drawings.contains(name)) throw BakeError(drawing.place, "no sprite is " + name);
        return Paint(name);
    });
    return svg;
}

fs::path Painter::PaintEmoji(const std::string& emoji, const std::string& place) {
    fs::path png = FileFor(emoji);
    if (fs::exists(png)) return png;
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255});
    if (!glyph) throw BakeError(place, TTF_GetError());
    // Take frees the glyph, so the throw below leaks nothing.
    const Picture picture = Picture::Take(glyph);
    if (picture.width > widestEmoji || picture.IsBlank()) {
        throw BakeError(place, "the emoji font has no single picture for " + emoji);
    }
    picture.Save(png);
    return png;
}

fs::path Painter::FileFor(const std::string& content) const {
    // Sixteen hex digits hold a 64-bit hash, padded with zeros: 0x2a becomes 000000000000002a.png.
    return cache / fmt::format("{:016x}.png", std::hash<std::string>()(content));
}
