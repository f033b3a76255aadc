/*
 * Queues scene requests and carries them out together in ApplyRequests. Asynchronous loads go back
 * into the queue until they are ready and allowed to activate. Loading runs the registered
 * builder, and unloading destroys the roots that bear the scene's name.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"

namespace {

constexpr float readyProgress = 0.9f;
constexpr float progressPerFrame = 0.45f;

std::unordered_map<std::string, std::function<void()>> registered;

// Returns whether the scene may now appear.
bool Advance(SceneLoad& load) {
    // Read before the step, so progress rests at 0.9 for at least one frame: the calls leave 0.45,
    // then 0.9, and the third may activate.
    const bool wasReady = load.progress >= readyProgress;
    load.progress = std::min(readyProgress, load.progress + progressPerFrame);
    return wasReady && load.allowActivation;
}

}  // namespace

void RegisterScene(const std::string& name, std::function<void()> build) {
    registered[name] = std::move(build);
}

bool SceneRegistered(const std::string& name) { return registered.contains(name); }

SceneManager& SceneManager::Current() { return World::Current().Scenes(); }

void SceneManager::Load(const std::string& name, LoadMode mode) {
    requests.push_back({.name = name, .mode = mode});
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
    requests.push_back({.name = name, .mode = mode, .load = std::make_shared<SceneLoad>()});
    return requests.back().load;
}

void SceneManager::Unload(const std::string& name) { requests.push_back({.name = name, .unload = true}); }

bool SceneManager::IsLoaded(const std::string& name) const { return std::ranges::count(loaded, name) > 0; }

void SceneManager::SetActiveScene(const std::string& name) {
    if (IsLoaded(name)) active = name;
}

void SceneManager::ApplyRequests() {
    // The queue is emptied first, so requests made while scenes are built wait for the next call,
    // and a load that is put back is not met again in this loop.
    for (const Request& request : std::exchange(requests, {})) {
        if (request.unload) {
            UnloadNow(request.name);
        } else if (request.load && !Advance(*request.load)) {
            requests.push_back(request);
        } else {
            LoadNow(request);
        }
    }
}

void SceneManager::LoadNow(const Request& request) {
    const auto scene = registered.find(request.name);
    // Checked before anything is unloaded, so an unknown name leaves the present scenes alone.
    if (scene == registered.end()) return Log::Error("No such scene: " + request.name);
    while (request.mode == LoadMode::Single && !loaded.empty()) UnloadNow(std::string(loaded.back()));
    loaded.push_back(request.name);
    if (active.empty()) active = request.name;
    World::Current().BuildScene(request.name, scene->second);
    sceneLoaded.Raise(request.name);
    if (!request.load) return;
    request.load->progress = 1;
    request.load->isDone = true;
    request.load->completed.Raise();
}

void SceneManager::UnloadNow(const std::string& name) {
    if (!IsLoaded(name)) return;
    World::Current().DestroyRootsIf([&name](const std::string& sceneName) { return sceneName == name; });
    // Removes all entries of this name, as the roots of every copy loaded additively have gone
    // too.
    std::erase(loaded, name);
    if (active == name) active = loaded.empty() ? "" : loaded.front();
}
