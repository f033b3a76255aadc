#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Event.h"

// A scene is a function that makes its objects with `Object::Create`.
void RegisterScene(const std::string& name, std::function<void()> build);
bool SceneRegistered(const std::string& name);

enum class LoadMode { Single, Additive };

// A load that takes several frames. Its progress stops at 0.9 while its activation is not allowed.
struct SceneLoad {
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    Event<> completed;
};

// Loads and unloads scenes. Every request takes effect at the end of the frame, in the order of asking.
class SceneManager {
public:
    static SceneManager& Current();

    // A single load ends every other scene and makes the new one active. An unknown name is a logged error.
    void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    void Unload(const std::string& name);

    bool IsLoaded(const std::string& name) const;
    const std::string& ActiveScene() const { return active; }
    void SetActiveScene(const std::string& name);

    // Raised with a scene's name after its `OnCreate` calls and before its `OnStart` calls.
    Event<const std::string&> sceneLoaded;

private:
    friend class World;

    struct Request {
        std::string name;
        bool unload = false;
        LoadMode mode = LoadMode::Single;
        std::shared_ptr<SceneLoad> load;  // of an asynchronous one
    };

    void ApplyRequests();
    void LoadNow(const Request& request);
    void UnloadNow(const std::string& name);

    std::vector<Request> requests;
    std::vector<std::string> loaded;
    std::string active;
};
