#pragma once

#include <filesystem>
#include <set>
#include <string>

#include <SDL_ttf.h>

#include "bake/Sprites/Drawings.h"

// Turns drawings into PNG files with rsvg-convert. A drawing may show a glyph of the colour emoji
// font (href="emoji:X") or another sprite (href="sprite:Name"). Files are named by their content, so
// a drawing that has not changed is not painted again and equal drawings share one file.
class Painter {
public:
    Painter(const Drawings& drawings, const std::filesystem::path& emojiFont, std::filesystem::path cache);
    Painter(const Painter&) = delete;
    ~Painter();

    std::filesystem::path Paint(const std::string& name);

private:
    std::string WithPictureFiles(const Drawing& drawing);
    std::filesystem::path PaintEmoji(const std::string& emoji, const std::string& place);
    std::filesystem::path FileFor(const std::string& content) const;

    const Drawings& drawings;
    std::filesystem::path cache;
    TTF_Font* font = nullptr;
    std::set<std::string> underWay;
};
