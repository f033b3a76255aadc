#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Engine/Scene/Component.h"
#include "Globals/Utils/TypeName.h"

class MegaObject;

// The text that a log line shows for one value; a missing one reads "null".
namespace logText {
inline std::string Of(std::nullptr_t) { return "null"; }
inline std::string Of(const char* text) { return text ? text : "null"; }
inline std::string Of(std::string_view text) { return std::string(text); }
inline std::string Of(const std::string& text) { return text; }
inline std::string Of(bool value) { return value ? "True" : "False"; }
template <class T>
requires std::is_arithmetic_v<T> std::string Of(T value) { return fmt::format("{}", value); }
template <class T>
requires std::is_enum_v<T> std::string Of(T value) {
    return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
}
template <class T>
std::string Of(const std::optional<T>& value) {
    return value ? Of(*value) : "null";
}
template <class T>
std::string Of(const T* value) {
    return value ? Of(*value) : "null";
}
}  // namespace logText

// The base of the framework's components: a log line that names the object, a delayed action, sizes, and
// lookups of the objects below its own by name.
class MegaBehavior : public Component {
public:
    // Every object below a root by name. Where names repeat, the last one in depth-first order wins.
    class Children {
    public:
        explicit Children(Object& root);
        // Walks the tree again from the same root: new names are added and known ones overwritten, while the
        // names of objects that have left it stay.
        void Update();
        // Throws std::out_of_range for a name that the map lacks.
        Object& operator[](const std::string& name) const;
        // Null for a name that the map lacks.
        Object* Find(const std::string& name) const;
        int Count() const { return static_cast<int>(objects.size()); }

    private:
        Ref<Object> root;
        std::map<std::string, Ref<Object>> objects;
    };

    // The `MegaObject` of this object, looked up again while none is known. None is ever added.
    ::MegaObject* MegaObject();
    // Built at the first call, and kept as it is unless its `Update` is called.
    Children& children();

    // Of this component's object: see `GetSize(object)`.
    Vec3 size() const { return GetSize(Owner()); }
    Vec3 GetSize() const { return GetSize(Owner()); }
    // An interface element's width and height with 0 for depth, else the world size of its mesh, else zero.
    static Vec3 GetSize(const Object& object);

    // From the child map; a name that it lacks throws std::out_of_range.
    Object& GetChild(const std::string& childName);
    // The first object of that name below `parent`, depth first, without the child map. Null when none is.
    static Object* GetChild(const std::string& childName, const Object& parent);
    // The child named after the type `T`.
    template <class T>
    T* GetChild() {
        return GetChild<T>(ShortTypeName<T>());
    }
    // The `T` of the child map's object of that name, or null when it has none. A missing name throws.
    template <class T>
    T* GetChild(const std::string& childName) {
        Object* found = children().Find(childName);
        if (!found) ThrowNoChild(childName);
        return found->Get<T>();
    }
    // As the last, searching below `parent`.
    template <class T>
    static T* GetChild(const std::string& childName, const Object& parent) {
        Object* found = GetChild(childName, parent);
        if (!found) ThrowNoChild(childName);
        return found->Get<T>();
    }

    // The `MegaObject` of the child map's object of that name, added when it has none; null for a missing
    // name.
    ::MegaObject* GetMegaChild(const std::string& childName);
    // The same for the first object of that name below `parent`.
    static ::MegaObject* GetMegaChild(const std::string& childName, Object& parent);
    static ::MegaObject* GetMegaChild(const std::string& childName, const Component& parent);

    // One line to the information log: the object's name in bold, then the arguments joined by ", ".
    template <class... Args>
    void print(const Args&... args) const {
        std::string line = "<b>" + Owner().Name() + "</b>: ";
        std::string separator;
        ((line += std::exchange(separator, ", ") + logText::Of(args)), ...);
        WriteLine(line);
    }

    // Calls `func` after `delay` seconds of game time, in a routine of this component.
    RoutineHandle PerformWithDelay(float delay, std::function<void()> func);

protected:
    // Each object below `parent`, each one before those below it.
    static void VisitBelow(const Object& parent, const std::function<void(Object&)>& visit);
    static Routine Perform(float seconds, std::function<void()> func);

private:
    [[noreturn]] static void ThrowNoChild(const std::string& childName);
    static void WriteLine(const std::string& line);

    Ref<::MegaObject> _MegaObject;
    std::unique_ptr<Children> _children;
};
