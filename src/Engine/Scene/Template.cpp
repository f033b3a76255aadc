/*
 * Keeps templates by path in one table shared by the whole program, and builds trees inside
 * World::Build, so that OnCreate runs only on a finished tree.
 */
#include "Engine/Scene/Template.h"

#include <stdexcept>
#include <unordered_map>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"

namespace {

std::unordered_map<std::string, Template> registered;

}  // namespace

Object& Instantiate(const Template& recipe, Object* parent) {
    if (!recipe) throw std::logic_error("An empty template cannot be made into an object");
    Object& root = parent ? parent->AddChild(recipe.name) : Object::Create(recipe.name);
    World::Current().Build([&] { recipe.build(root); });
    return root;
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    Object* root = nullptr;
    // The inner Instantiate joins this build, so the pose is set before OnCreate of the new
    // components runs.
    World::Current().Build([&] {
        root = &Instantiate(recipe, parent);
        root->SetPosition(position);
        root->SetRotation(rotation);
    });
    return *root;
}

void RegisterTemplate(const std::string& path, std::function<void(Object&)> build) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
    registered[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

Template LoadTemplate(const std::string& path) {
    if (HasTemplate(path)) return registered[path];
    Log::Error("No such template: " + path);
    return {};
}

bool HasTemplate(const std::string& path) { return registered.contains(path); }
