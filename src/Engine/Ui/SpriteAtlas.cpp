/*
 * Reads the picture and its table of sprites once, when `Find` or `Pixels` is first called, and
 * answers from memory after that. `Find` hands out pointers into `sprites`, which is filled in
 * `Load` alone, so they hold for as long as the atlas does.
 */
#include "Engine/Ui/SpriteAtlas.h"

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Platform/Devices.h"
#include "Platform/Files.h"
#include "Platform/Json.h"

SpriteAtlas& SpriteAtlas::Current() { return World::Current().Get<SpriteAtlas>(); }

void SpriteAtlas::Load() {
    // Set before the reading, so that loading is begun only once, whatever comes of it.
    loaded = true;
    const std::string folder = World::Current().devices.assetFolder;
    picture = LoadPicture(folder + "/sprites.png");
    // Turns pixels into texture coordinates: in a picture of 1024 by 1024, an entry at 0, 0 of 256
    // by 128 gets `uvMin` (0, 0.125) and `uvMax` (0.25, 0).
    const Vec2 whole(picture.width, picture.height);
    for (const auto& [name, entry] : Json::Parse(ReadFile(folder + "/sprites.json")).Members()) {
        const Vec2 corner(entry["x"].AsFloat(), entry["y"].AsFloat());
        const Vec2 size(entry["w"].AsFloat(), entry["h"].AsFloat());
        const Json border = entry["border"];
        // The picture's rows run downwards, and +Y runs up.
        sprites[name] = {
            .uvMin = Vec2(corner.x, corner.y + size.y) / whole,
            .uvMax = Vec2(corner.x + size.x, corner.y) / whole,
            .size = size,
            .border = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()}};
    }
}

const Sprite* SpriteAtlas::Find(const std::string& name) {
    if (!loaded) Load();
    if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
    if (!reported[name]) Log::Error("No such sprite: " + name);
    reported[name] = true;
    return nullptr;
}

const Picture& SpriteAtlas::Pixels() {
    if (!loaded) Load();
    return picture;
}
