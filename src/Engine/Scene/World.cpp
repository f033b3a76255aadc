/*
 * Runs the frame over systems, components and scheduled work, and puts off creation, starting and
 * destruction to fixed points in it. Components added during a build gather in `inBuild` and are
 * refreshed once it ends; those in `awaitingStart` get OnStart and join the frame lists between
 * the stages. Destruction first retires handles, and Sweep frees the memory near the end of the
 * frame. The lists hold a Ref instead of a pointer, so an entry whose target has died tests false
 * and is skipped.
 */
#include "Engine/Scene/World.h"

#include <stdexcept>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Scheduler.h"
#include "Platform/FatalError.h"

namespace {

World* current = nullptr;

// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : variable(variable), before(std::exchange(variable, std::move(value))) {}
    ~Override() { variable = std::move(before); }

private:
    T& variable;
    T before;
};

}  // namespace

World::World(Devices& devices, uint64_t seed)
    : devices(devices),
      randomState(seed),
      lookup(std::make_unique<Lookup>()),
      scheduler(std::make_unique<Scheduler>()),
      scenes(std::make_unique<SceneManager>()) {
    // Throwing here leaves the existing world in place, because the destructor does not run for a
    // world whose constructor threw.
    if (current) throw std::logic_error("A world exists already");
    current = this;
}

World::~World() {
    try {
        // Roots that belong to a scene go first, while those with an empty scene name are still
        // there for them to use.
        DestroyRootsIf([](const std::string& sceneName) { return !sceneName.empty(); });
        DestroyRootsIf([](const std::string&) { return true; });
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    scheduler->Clear();
    while (!objects.empty()) objects.pop_back();
    while (!systems.empty()) systems.pop_back();
    // Cleared last, so that destructors run by the lines above can still call Current.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("No world exists");
    return *current;
}

void World::Step(float seconds) {
    unscaledDelta = seconds;
    // A step of 0.02 at a scale of 0.5 moves `now` by 0.01 and `unscaledNow` by 0.02.
    delta = seconds * timeScale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;

    // Repeated between stages, so that a component made in one of them can start within the same
    // frame.
    StartWaiting();
    UpdateSystems(System::Phase::Input);
    StartWaiting();
    CallEach(frameTakers, &Component::OnFrame, &Component::wantsFrames);
    scheduler->Update();
    for (const auto phase : {System::Phase::Navigation, System::Phase::Physics, System::Phase::Animation}) {
        StartWaiting();
        UpdateSystems(phase);
    }
    CallEach(lateFrameTakers, &Component::OnLateFrame, &Component::wantsLateFrames);
    StartWaiting();
    scenes->ApplyRequests();
    StartWaiting();
    Sweep();
    UpdateSystems(System::Phase::Layout);
}

System* World::FindSystem(const std::type_info& type) const {
    for (const auto& [known, system] : systems) {
        if (known == &type) return system.get();
    }
    return nullptr;
}

System& World::AddSystem(const std::type_info& type, std::unique_ptr<System> system) {
    return *systems.emplace_back(&type, std::move(system)).second;
}

void World::UpdateSystems(System::Phase phase) {
    // By index, because an Update may add a system through Get and so reallocate the vector.
    for (size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].second->phase == phase) systems[i].second->Update();
    }
}

void World::Build(const std::function<void()>& build) {
    // A nested build joins the outer one, and its components wait until the outermost build ends.
    if (inBuild) return build();
    std::vector<Ref<Component>> added;
    {
        const Override collecting(inBuild, &added);
        build();
    }
    // All are marked before the first is refreshed, so a component that reaches for another from
    // the same build finds it built. If `build` throws, neither loop runs.
    for (const auto& component : added) {
        if (component) component->built = true;
    }
    for (const auto& component : added) {
        if (component) component->Refresh();
    }
}

void World::BuildScene(const std::string& name, const std::function<void()>& build) {
    const Override building(sceneInBuild, name);
    Build(build);
}

void World::Guard(Component& component, const std::function<void()>& call) {
    // A root that the call creates takes its scene from this object; see Adopt.
    const Override<const Object*> calling(maker, component.owner);
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(component.owner->Path() + ": " + error.what());
    }
}

void World::Tell(Object& object, const std::function<void(Component&)>& call) {
    // The size is read anew each round, since a call may add components to the object.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.running) Guard(component, [&] { call(component); });
    }
}

void World::TellAll(const std::function<void(Component&)>& call) {
    // The count is fixed beforehand, so objects made by these calls are not told.
    for (size_t i = 0, count = objects.size(); i < count; ++i) Tell(*objects[i], call);
}

Object& World::Adopt(Object* object) {
    objects.emplace_back(object);
    object->serial = ++lastSerial;
    if (!object->parent) {
        // The calling component's scene wins even while another scene is being built. Only roots
        // get a name here.
        object->sceneName = maker                  ? maker->SceneName()
                            : sceneInBuild.empty() ? scenes->ActiveScene()
                                                   : sceneInBuild;
    }
    lookup->Add(*object);
    return *object;
}

void World::Adopt(Component& component) {
    lookup->Add(component);
    // Outside a build this makes one of its own, so the refresh follows at once. OnAttach comes
    // before the listing, so a component that it adds, such as the RectTransform of a Canvas, is
    // refreshed first.
    Build([&] {
        component.OnAttach();
        inBuild->emplace_back(component);
    });
}

void World::StartWaiting() {
    while (!awaitingStart.empty()) {
        // OnStart may make more components. They go into the emptied list, not the one being
        // walked, and the outer loop takes them up.
        for (const auto& component : std::exchange(awaitingStart, {})) {
            // `started` also guards against a component that is listed twice.
            if (!component || !component->running || component->started) continue;
            component->started = true;
            frameTakers.push_back(component);
            lateFrameTakers.push_back(component);
            component->Call(&Component::OnStart);
        }
    }
}

void World::CallEach(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted) {
    std::erase_if(list,
                  [wanted](const Ref<Component>& component) { return !component || !(*component.*wanted); });
    for (const auto& taker : list) {
        // A component that is not running is passed over but keeps its place in the list.
        Component* component = taker.Get();
        if (component && component->running) component->Call(hook);
    }
}

void World::DestroyRootsIf(const std::function<bool(const std::string&)>& test) {
    // Youngest first, and those made meanwhile too: what was made later stands on what came before.
    for (size_t done = 0; done < objects.size();) {
        // With 5 objects the first pass goes from 4 down to 0. If that makes 2 more, the next goes
        // from 6 to 5. Bury does not shrink `objects`, so the indices hold.
        const size_t first = std::exchange(done, objects.size());
        for (size_t i = done; i-- > first;) {
            if (!objects[i]->parent && test(objects[i]->sceneName)) Bury(*objects[i]);
        }
    }
}

// The memory stays until the frame ends, because a component of the tree may be in the middle of a call.
void World::Bury(Object& root) {
    if (!root.IsAlive()) return;
    // Deactivation and End come while the handles are still valid. The tree is collected after
    // them, so objects that they add to it are buried too.
    root.SetActive(false);
    for (Component* component : root.ComponentsInChildren()) component->End();
    std::vector<Object*> tree;
    root.CollectTree(tree);
    root.Unlink();
    for (Object* object : tree) {
        for (Component* component : object->components) component->Retire();
        lookup->Remove(*object);
        object->Retire();
    }
    anyBuried = true;
}

void World::Sweep() {
    // Owns the removed components until the function returns, after the scheduler and the lookup
    // have dropped them.
    std::vector<std::unique_ptr<Component>> removed;
    // Ending a component may doom more, so this repeats until both lists stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) Bury(*object);
        }
        for (const auto& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed.Get();
            // Already retired, either with its object or by an earlier entry for the same
            // component.
            if (!component) continue;
            component->End();
            component->Retire();
            if (component->owner->rectangle == component) component->owner->rectangle = nullptr;
            std::erase(component->owner->components, component);
            removed.emplace_back(component);
        }
    }
    if (!std::exchange(anyBuried, false) && removed.empty()) return;
    scheduler->DropEnded();
    lookup->DropDeadComponents();
    std::erase_if(objects, [](const auto& object) { return !object->IsAlive(); });
}
