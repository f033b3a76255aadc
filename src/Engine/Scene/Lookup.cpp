/*
 * Keeps lists of objects by name and tag, ordered by serial, and of components by type, in the
 * order they were added. Name and tag lists change at once with their object, while type lists are
 * built on first request and shed dead components only in DropDeadComponents. The free functions
 * at the end pick active objects from these lists.
 */
#include "Engine/Scene/Lookup.h"

#include <algorithm>
#include <iterator>

#include "Engine/Scene/World.h"

namespace {

Lookup& Current() { return World::Current().GetLookup(); }

template <class Index>
const std::vector<Object*>& Entries(const Index& index, const std::string& key) {
    // Shared by all misses, so that the returned reference outlives the call.
    static const std::vector<Object*> none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
}

Object* FirstActive(const std::vector<Object*>& objects) {
    const auto found = std::ranges::find_if(objects, &Object::IsActive);
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

const std::vector<Component*>& Lookup::OfType(const std::type_info& type, TypeTest test) {
    // Scans the components only when a type is first asked for; Add keeps its list current from
    // then on.
    const auto [entry, isNew] = Current().byType.try_emplace(&type, TypeIndex{test});
    if (isNew) {
        for (Component* component : Current().components) {
            if (test(*component)) entry->second.components.push_back(component);
        }
    }
    return entry->second.components;
}

const std::vector<Object*>& Lookup::Named(const std::string& name) { return Entries(Current().byName, name); }

const std::vector<Object*>& Lookup::Tagged(const std::string& tag) { return Entries(Current().byTag, tag); }

void Lookup::Insert(ObjectIndex& index, const std::string& key, Object& object) {
    if (key.empty()) return;
    std::vector<Object*>& list = index[key];
    // Keeps the order by serial even when an older object gets the key late: 7 goes between 5 and
    // 9 in {2, 5, 9}.
    list.insert(std::ranges::upper_bound(list, object.serial, {}, &Object::serial), &object);
}

void Lookup::Erase(ObjectIndex& index, const std::string& key, Object& object) {
    const auto found = index.find(key);
    if (found == index.end()) return;
    std::erase(found->second, &object);
    if (found->second.empty()) index.erase(found);
}

// Indexes the name alone; a tag enters through Retag.
void Lookup::Add(Object& object) { Insert(byName, object.name, object); }

void Lookup::Remove(Object& object) {
    Erase(byName, object.name, object);
    Erase(byTag, object.tag, object);
}

void Lookup::Rename(Object& object, std::string name) {
    // The exchange stores the new name and yields the old one, under which the object is still
    // listed.
    Erase(byName, std::exchange(object.name, std::move(name)), object);
    Insert(byName, object.name, object);
}

void Lookup::Retag(Object& object, std::string tag) {
    Erase(byTag, std::exchange(object.tag, std::move(tag)), object);
    Insert(byTag, object.tag, object);
}

void Lookup::Add(Component& component) {
    components.push_back(&component);
    for (auto& [type, index] : byType) {
        if (index.test(component)) index.components.push_back(&component);
    }
}

void Lookup::DropDeadComponents() {
    const auto isDead = [](const Component* component) { return !component->IsAlive(); };
    std::erase_if(components, isDead);
    for (auto& [type, index] : byType) std::erase_if(index.components, isDead);
}

Object* FindByName(const std::string& name) { return FirstActive(Lookup::Named(name)); }

Object* FindByTag(const std::string& tag) { return FirstActive(Lookup::Tagged(tag)); }

// Returns a copy, so retagging objects while walking the result does not disturb the walk.
std::vector<Object*> FindAllByTag(const std::string& tag) {
    std::vector<Object*> found;
    std::ranges::copy_if(Lookup::Tagged(tag), std::back_inserter(found), &Object::IsActive);
    return found;
}
