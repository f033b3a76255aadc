#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/System.h"

struct Devices;
class Lookup;
class SceneManager;
class Scheduler;

// Owns every object and runs the frame. One world exists at a time, and everything outside it is handed in.
class World {
public:
    World(Devices& devices, uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    // Runs one frame of that many real seconds.
    void Step(float seconds);

    // The system of that type, made at first use.
    template <class T>
    T& Get() {
        if (System* found = FindSystem(typeid(T))) return static_cast<T&>(*found);
        return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>()));
    }
    SceneManager& Scenes() { return *scenes; }
    Scheduler& GetScheduler() { return *scheduler; }
    Lookup& GetLookup() { return *lookup; }

    // Runs `build`, and only then `OnCreate` of the components that it added.
    void Build(const std::function<void()>& build);
    // Makes a call on behalf of a component: an exception is logged with its object's name, and the frame
    // goes on. Only a `FatalError` passes.
    void Guard(Component& component, const std::function<void()>& call);
    // Makes a guarded call for each running component of one object, or of all.
    void Tell(Object& object, const std::function<void(Component&)>& call);
    void TellAll(const std::function<void(Component&)>& call);

    // How many objects exist, active or not.
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    Devices& devices;

private:
    friend class Component;
    friend class Lookup;
    friend class Object;
    friend class SceneManager;
    friend struct Random;
    friend struct Time;

    System* FindSystem(const std::type_info& type) const;
    System& AddSystem(const std::type_info& type, std::unique_ptr<System> system);
    void UpdateSystems(System::Phase phase);

    Object& Adopt(Object* object);
    void Adopt(Component& component);
    void StartWaiting();
    void CallEach(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted);
    void BuildScene(const std::string& name, const std::function<void()>& build);
    void DestroyRootsIf(const std::function<bool(const std::string& sceneName)>& test);
    void Bury(Object& root);
    void Sweep();

    float timeScale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    long frameCount = 0;
    uint64_t randomState;

    std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems;
    std::unique_ptr<Lookup> lookup;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneManager> scenes;

    std::vector<std::unique_ptr<Object>> objects;  // in creation order
    long lastSerial = 0;
    bool anyBuried = false;
    const Object* maker = nullptr;  // whose component is being called
    std::string sceneInBuild;
    std::vector<Ref<Component>>* inBuild = nullptr;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<Component>> frameTakers;
    std::vector<Ref<Component>> lateFrameTakers;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
