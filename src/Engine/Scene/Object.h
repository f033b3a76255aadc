#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Ref.h"

class Component;
class RectTransform;

// A named place in a scene's tree that carries components. The world owns every object; hold one by `Ref`.
class Object final : public Tracked {
public:
    // A new object without a parent, in the scene of whoever makes it.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = Vec3(0));
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    // The names from the root down to this object, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    bool HasTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerRecursively(int value);

    // Switched on, and so is every object above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    // With everything below it, at the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();

    // Empty for an object that is kept across loads.
    const std::string& SceneName() const;
    // Keeps this object's whole tree through every scene change.
    void KeepAcrossLoads();

    // --- The tree. Searches see inactive objects too. ---

    Object* Parent() const { return parent; }
    // Null makes it a root. It becomes the last child.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    // Copy this before a loop that adds, moves or immediately destroys children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const;
    // Follows a path of child names, such as "Desk/Lamp". `Child` throws where `FindChild` gives null.
    Object& Child(std::string_view path) const;
    Object* FindChild(std::string_view path) const;
    // The first of that name at any depth, depth first.
    Object* FindBelow(std::string_view wanted) const;
    // Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // --- Components ---

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    // For `Add<BoxCollider>({.size = ...})`.
    template <class T>
    T& Add(const typename T::Options& options) {
        return static_cast<T&>(Attach(new T(options)));
    }
    // `T` may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // On this object and all below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren()) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> found = GetAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<Component*>& Components() const { return components; }
    // Null unless the object is an interface element.
    RectTransform* Rectangle() const { return rectangle; }

    // --- Pose: `Local...` is relative to the parent, the rest is in the world. ---

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 value);
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    void SetRotation(Quat value);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * worldUp; }
    void LookAt(Vec3 point, Vec3 up = worldUp) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world pose or the rectangle may have, so that others can cache what they derive.
    unsigned PoseVersion() const;

private:
    friend class Lookup;
    friend class RectTransform;
    friend class World;

    Object(std::string name, Object* parent);

    Component& Attach(Component* component);
    std::vector<Component*> ComponentsInChildren() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void CollectTree(std::vector<Object*>& tree);
    void RefreshActive();
    void PropagateActive();
    void Unlink();
    void Invalidate();

    std::string name;
    std::string tag;
    std::string sceneName;  // of a root
    int layer = 0;
    long serial = 0;  // creation order
    bool activeSelf = true;
    bool active = true;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    RectTransform* rectangle = nullptr;

    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool poseStale = true;
    mutable bool rectStale = true;
    mutable unsigned poseVersion = 0;
};
