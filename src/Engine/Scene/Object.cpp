/*
 * Links objects into a tree and carries state through it. Scene names and paths are read up
 * towards the root, while layers and active flags are pushed down to the children. Creation and
 * destruction go through the current world, so the parent and child pointers here own nothing;
 * only the components are deleted with their object.
 */
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"

Object::Object(std::string name, Object* parent) : name(std::move(name)), parent(parent) {
    if (!parent) return;
    parent->children.push_back(this);
    active = parent->active;
    layer = parent->layer;
}

Object::~Object() {
    for (Component* component : components) delete component;
}

Object& Object::Create(std::string name) {
    return World::Current().Adopt(new Object(std::move(name), nullptr));
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = World::Current().Adopt(new Object(std::move(childName), this));
    child.localPosition = position;
    return child;
}

void Object::SetName(std::string value) { World::Current().GetLookup().Rename(*this, std::move(value)); }

void Object::SetTag(std::string value) { World::Current().GetLookup().Retag(*this, std::move(value)); }

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetLayerRecursively(int value) {
    layer = value;
    for (Object* child : children) child->SetLayerRecursively(value);
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Object::RefreshActive() {
    // Nothing is announced when the effective state stays the same. Switching off a child whose
    // parent is already off changes activeSelf, but active was false before and remains so.
    if (active == (activeSelf && (!parent || parent->active))) return;
    // The flags of the whole subtree are settled first, so that no component is refreshed while
    // objects below it still hold the old state.
    PropagateActive();
    for (Component* component : ComponentsInChildren()) {
        if (!component->Owner().active) component->StopRoutines();
        component->Refresh();
    }
}

void Object::PropagateActive() {
    active = activeSelf && (!parent || parent->active);
    // A child reads its parent's flag, so the parent's must be written before this descent.
    for (Object* child : children) child->PropagateActive();
}

void Object::Destroy() { World::Current().doomedObjects.emplace_back(this); }

void Object::DestroyNow() { World::Current().Bury(*this); }

void Object::DestroyChildren() {
    // Destroy only queues the child, which leaves this list unchanged during the loop.
    for (Object* child : children) child->Destroy();
}

const std::string& Object::SceneName() const { return parent ? parent->SceneName() : sceneName; }

void Object::KeepAcrossLoads() {
    // Climbs to the root, because SceneName reads the name stored there and ignores those further
    // down.
    if (parent) parent->KeepAcrossLoads();
    sceneName.clear();
}

void Object::Unlink() {
    if (!parent) return;
    // Must come before the parent is cleared: the name is found through the parent, and this
    // object is about to become a root that answers for itself.
    sceneName = SceneName();
    std::erase(parent->children, this);
    parent = nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    // A cycle would make the recursive walks endless. The test precedes any change, so a throw
    // leaves the tree as it was.
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put below itself");
    // The world pose depends on the old parent, so it has to be read before unlinking.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Unlink();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    Invalidate();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
        // Dividing by a zero parent scale has no usable result, so the local scale is then kept.
        // Otherwise a world scale of 2 under a parent scale of 4 becomes 0.5.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActive();
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(Path() + " has no child number " + std::to_string(index));
    }
    return *children[index];
}

Object& Object::Child(std::string_view path) const {
    if (Object* found = FindChild(path)) return *found;
    throw std::out_of_range(Path() + " has no child " + std::string(path));
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child with a matching name is followed, even if a later namesake holds
        // the rest of the path. "Desk/Lamp" matches "Desk" here and passes "Lamp" down.
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Object* Object::FindBelow(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->name == wanted) return child;
        if (Object* found = child->FindBelow(wanted)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin())
                  : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // This object is already out of the list, so the count is one lower and clamping to it means
    // the end: of three children, index 5 becomes 2, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

Component& Object::Attach(Component* component) {
    component->owner = this;
    components.push_back(component);
    World::Current().Adopt(*component);
    return *component;
}

void Object::CollectTree(std::vector<Object*>& tree) {
    tree.push_back(this);
    for (Object* child : children) child->CollectTree(tree);
}

std::vector<Component*> Object::ComponentsInChildren() const {
    std::vector<Object*> below;
    for (Object* child : children) child->CollectTree(below);
    // The result is a copy, so components attached by a callback do not disturb a caller's loop
    // over it.
    std::vector<Component*> found = components;
    for (const Object* object : below)
        found.insert(found.end(), object->components.begin(), object->components.end());
    return found;
}

void Object::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc and must be released with free. It is null on
    // failure, and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(Path() + " has no " + (readable ? readable.get() : type.name()));
}
