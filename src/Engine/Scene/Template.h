#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Scene/Object.h"

// The recipe of an object tree: `build` fills a new object that is called `name`.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds the tree under `parent` (null: as a root), then creates its active components. An empty template
// throws.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
// The same at a pose in the world.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation = noRotation,
                    Object* parent = nullptr);

// Templates by resource path, such as "Props/Lamp". The last word of the path names the objects made from it.
void RegisterTemplate(const std::string& path, std::function<void(Object&)> build);
// An unknown path is a logged error and gives an empty template.
Template LoadTemplate(const std::string& path);
bool HasTemplate(const std::string& path);
