/*
 * Finds objects below a component's own by name, either through a map built on first use and then
 * kept, or by a fresh depth-first walk that needs no map. The two can differ: where names repeat,
 * the map holds the last match and the walk returns the first, and the map misses later additions
 * until its `Update` runs.
 */
#include "Globals/Mega/MegaBehavior.h"

#include <stdexcept>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Globals/Mega/MegaObject.h"

void MegaBehavior::VisitBelow(const Object& parent, const std::function<void(Object&)>& visit) {
    for (Object* child : parent.Children()) {
        // The child count is read after the visit, so objects that the callback adds below this
        // child are walked as well.
        visit(*child);
        if (child->ChildCount() > 0) VisitBelow(*child, visit);
    }
}

MegaBehavior::Children::Children(Object& root) : root(root) { Update(); }

void MegaBehavior::Children::Update() {
    VisitBelow(*root, [this](Object& child) { objects[child.Name()] = child; });
}

Object& MegaBehavior::Children::operator[](const std::string& name) const { return *objects.at(name); }

Object* MegaBehavior::Children::Find(const std::string& name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second.Get();
}

::MegaObject* MegaBehavior::MegaObject() {
    if (!_MegaObject) _MegaObject = Get<::MegaObject>();
    return _MegaObject.Get();
}

MegaBehavior::Children& MegaBehavior::children() {
    if (!_children) _children = std::make_unique<Children>(Owner());
    return *_children;
}

Vec3 MegaBehavior::GetSize(const Object& object) {
    if (const RectTransform* rectangle = object.Rectangle()) return Vec3(rectangle->Size(), 0);
    // A renderer without a mesh falls through to the zero size.
    if (const MeshRenderer* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh) {
        return renderer->mesh->bounds.Transformed(object.WorldMatrix()).Size();
    }
    return Vec3(0);
}

// Throws std::out_of_range from the map, while the typed overloads throw std::runtime_error
// through `ThrowNoChild`.
Object& MegaBehavior::GetChild(const std::string& childName) { return children()[childName]; }

Object* MegaBehavior::GetChild(const std::string& childName, const Object& parent) {
    for (Object* child : parent.Children()) {
        if (child->Name() == childName) return child;
        // A child's whole subtree is searched before its next sibling: with children A and X,
        // where A also holds an X, the one inside A is returned.
        if (Object* found = GetChild(childName, *child)) return found;
    }
    return nullptr;
}

::MegaObject* MegaBehavior::GetMegaChild(const std::string& childName) {
    Object* found = children().Find(childName);
    return found ? &found->GetOrAdd<::MegaObject>() : nullptr;
}

::MegaObject* MegaBehavior::GetMegaChild(const std::string& childName, Object& parent) {
    Object* found = GetChild(childName, parent);
    return found ? &found->GetOrAdd<::MegaObject>() : nullptr;
}

::MegaObject* MegaBehavior::GetMegaChild(const std::string& childName, const Component& parent) {
    return GetMegaChild(childName, parent.Owner());
}

RoutineHandle MegaBehavior::PerformWithDelay(float delay, std::function<void()> func) {
    return Run(Perform(delay, std::move(func)));
}

// `func` is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// by the end of the wait.
Routine MegaBehavior::Perform(float seconds, std::function<void()> func) {
    co_await Seconds(seconds);
    func();
}

void MegaBehavior::ThrowNoChild(const std::string& childName) {
    throw std::runtime_error("No child with name '" + childName + "'");
}

void MegaBehavior::WriteLine(const std::string& line) { Log::Info(line); }
