/*
 * Replaces the active scene, either directly or by way of a loading scene. On the second path the
 * loading scene is added, the old scene unloaded, and `StartLoading` drives a held background load
 * until its completion handler activates the new scene and tells the listeners. `loading` carries
 * the state between these steps, and its `op` is what makes `Load` refuse a call.
 */
#include "Globals/Loading/SceneLoader.h"

#include <memory>

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Platform/Devices.h"

namespace {

// Where a held load stops until its activation is allowed.
constexpr float readyProgress = 0.9f;

}  // namespace

void SceneLoader::Load(const std::string& sceneName) {
    if (loading.op) return;
    SceneManager& scenes = SceneManager::Current();
    // Clears `isDone` from the previous switch; left true, it would end the loop in `StartLoading`
    // before its first pass.
    loading = {};
    prevSceneName = scenes.ActiveScene();
    nextSceneName = sceneName;

    if (loadingSceneName.empty()) {
        OnceSceneLoaded(&SceneLoader::OnSceneLoadedDirect);
        scenes.Load(nextSceneName, LoadMode::Single);
        return;
    }
    // Listens before the load is requested, so the notification cannot be missed.
    OnceSceneLoaded(&SceneLoader::OnLoadingSceneShowed);
    scenes.Load(loadingSceneName, LoadMode::Additive);
}

void SceneLoader::OnceSceneLoaded(void (SceneLoader::*handler)()) {
    // Each accepted call listens once, so two calls before a scene appears are both answered by it.
    auto id = std::make_shared<int>();
    *id = SceneManager::Current().sceneLoaded.Listen(*this, [this, handler, id](const std::string&) {
        SceneManager::Current().sceneLoaded.Remove(*id);
        (this->*handler)();
    });
}

void SceneLoader::OnSceneLoadedDirect() { OnSceneChanged.Raise(prevSceneName, nextSceneName); }

void SceneLoader::OnLoadingSceneShowed() {
    SceneManager& scenes = SceneManager::Current();
    // The globals are kept across loads, so unloading "Main" leaves every service running.
    scenes.Unload(prevSceneName);
    Run(StartLoading());
}

Routine SceneLoader::StartLoading() {
    print("Loading started");
    print("DEVICE ID: " + World::Current().devices.identifier);
    co_await NextFrame();

    loading.op = SceneManager::Current().LoadAsync(nextSceneName, LoadMode::Additive);
    // Holds the new scene back until the loop below has seen `readyProgress`; without that release
    // the load would stay held.
    loading.op->allowActivation = false;
    completedListener = loading.op->completed.Listen(*this, &SceneLoader::OnAsyncOperationCompleted);
    while (!loading.isDone) {
        const float progress = loading.op->progress;
        // `loading.progress` starts at 0, so an initial reading of 0 is not reported.
        if (progress != loading.progress) {
            print("Loading progress: " + logText::Of(progress));
            loading.progress = progress;
            ProgressListeners.Raise(nextSceneName, progress);
            if (loading.progress >= readyProgress) loading.op->allowActivation = true;
        }
        co_await NextFrame();
    }
}

void SceneLoader::OnAsyncOperationCompleted() {
    loading.op->completed.Remove(completedListener);
    loading.progress = 1;
    loading.isDone = true;
    OnSceneLoaded();
}

void SceneLoader::OnSceneLoaded() {
    print("Loading progress: " + logText::Of(loading.progress));
    // Done before the listeners are called, so they already find the new scene active.
    SceneManager::Current().SetActiveScene(nextSceneName);
    ProgressListeners.Raise(nextSceneName, loading.progress);
    if (unloadLoadingScene) PerformWithDelay(delayBeforHideLoadingScene, [this] { HideLoadingScene(); });
    OnSceneChanged.Raise(prevSceneName, nextSceneName);
    print("Loading completed");
}

void SceneLoader::HideLoadingScene() {
    // The fixed name, whatever `loadingSceneName` says.
    SceneManager::Current().Unload("LoadingScene");
    // Ends the busy state, so `Load` accepts calls again from here.
    loading.op = nullptr;
}
