/*
 * Finds a sprite's path by comparing names in list order, or by position.
 */
#include "Globals/Utils/SpritesCollection.h"

#include <algorithm>

std::string SpritesCollection::NameOf(const std::string& spritePath) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name: "Coin" stays "Coin".
    return spritePath.substr(spritePath.rfind('/') + 1);
}

std::optional<std::string> SpritesCollection::GetSprite(const std::string& spriteName) const {
    const auto found = std::ranges::find(sprites, spriteName, NameOf);
    if (found == sprites.end()) return std::nullopt;
    return *found;
}

std::optional<std::string> SpritesCollection::GetSprite(int spriteIndex) const {
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(sprites.size())) return std::nullopt;
    return sprites[spriteIndex];
}
