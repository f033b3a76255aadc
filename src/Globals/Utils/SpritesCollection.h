#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

// A list of sprites that a scene hands to its object, by atlas path such as "Icons/Coin", to be picked by
// name or position. A sprite's name is the last part of its path, "Coin".
class SpritesCollection : public Component {
public:
    std::vector<std::string> sprites;

    // The path of the first sprite of that name, or none.
    std::optional<std::string> GetSprite(const std::string& spriteName) const;
    // None for a position outside the list.
    std::optional<std::string> GetSprite(int spriteIndex) const;

    static std::string NameOf(const std::string& spritePath);
};
