#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Component.h"

// The world's indexes by type, tag and name, kept in creation order so that no search walks the scene.
// Games use the `Find...` functions below, which see active objects only.
class Lookup {
public:
    // Every component that is a `T`, active or not; those that died in this frame are still among them.
    template <class T>
    static const std::vector<Component*>& OfType() {
        return OfType(typeid(T),
                      [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; });
    }
    // Active or not.
    static const std::vector<Object*>& Named(const std::string& name);
    static const std::vector<Object*>& Tagged(const std::string& tag);

    void Add(Object& object);
    void Remove(Object& object);
    void Rename(Object& object, std::string name);
    void Retag(Object& object, std::string tag);
    void Add(Component& component);
    void DropDeadComponents();

private:
    using TypeTest = bool (*)(Component&);
    using ObjectIndex = std::unordered_map<std::string, std::vector<Object*>>;
    struct TypeIndex {
        TypeTest test;
        std::vector<Component*> components;
    };

    static const std::vector<Component*>& OfType(const std::type_info& type, TypeTest test);
    static void Insert(ObjectIndex& index, const std::string& key, Object& object);
    static void Erase(ObjectIndex& index, const std::string& key, Object& object);

    std::vector<Component*> components;
    std::unordered_map<const std::type_info*, TypeIndex> byType;
    ObjectIndex byName;
    ObjectIndex byTag;
};

// Each gives null or nothing when there is no match.
Object* FindByName(const std::string& name);
Object* FindByTag(const std::string& tag);
std::vector<Object*> FindAllByTag(const std::string& tag);

template <class T>
T* FindFirst() {
    for (Component* component : Lookup::OfType<T>()) {
        if (component->Owner().IsActive()) return static_cast<T*>(component);
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Component* component : Lookup::OfType<T>()) {
        if (component->Owner().IsActive()) found.push_back(static_cast<T*>(component));
    }
    return found;
}
