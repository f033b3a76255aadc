#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Event.h"
#include "Globals/Mega/MegaBehavior.h"

struct SceneLoad;

// Switches scenes after the globals scene: straight away, or through a loading scene that covers the
// screen while the next scene loads behind it and reports its progress. While a switch through the loading
// scene runs, and until that scene is hidden again, every further `Load` is dropped.
class SceneLoader : public MegaBehavior {
public:
    using OnSceneChangedEvent = Event<const std::string&, const std::string&>;
    using ProgressAction = Event<const std::string&, float>;

    // The state of a switch through the loading scene. The loader is busy exactly while `op` is set.
    struct Loading {
        std::shared_ptr<SceneLoad> op;
        float progress = 0;  // 0..1, the last reported
        bool isDone = false;
    };

    std::string loadingSceneName;          // empty switches directly
    float delayBeforHideLoadingScene = 0;  // seconds of game time between a finished switch and the hiding
    bool unloadLoadingScene = true;
    // With the names of the previous scene and the next, once per finished switch.
    OnSceneChangedEvent OnSceneChanged;
    // With the next scene's name and its progress, 0..1, whenever the progress moves.
    ProgressAction ProgressListeners;

    // Ignored while a switch through the loading scene is under way.
    void Load(const std::string& sceneName);

    bool IsBusy() const { return loading.op != nullptr; }
    const Loading& State() const { return loading; }
    const std::string& PrevSceneName() const { return prevSceneName; }
    const std::string& NextSceneName() const { return nextSceneName; }

private:
    // Calls `handler` at the next scene-loaded notification.
    void OnceSceneLoaded(void (SceneLoader::*handler)());
    void OnSceneLoadedDirect();
    void OnLoadingSceneShowed();
    Routine StartLoading();
    void OnAsyncOperationCompleted();
    void OnSceneLoaded();
    void HideLoadingScene();

    Loading loading;
    std::string prevSceneName;
    std::string nextSceneName;
    int completedListener = 0;
};
