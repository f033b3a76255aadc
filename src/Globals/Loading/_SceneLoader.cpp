/*
 * Splits a scene switch in two: one call starts the load with activation off, and a polled check
 * turns it on at 0.9 progress.
 */
#include "Globals/Loading/_SceneLoader.h"

#include "Engine/Scene/SceneManager.h"

std::shared_ptr<SceneLoad> _SceneLoader::LoadScene(const std::string& sceneName) {
    std::shared_ptr<SceneLoad> load = SceneManager::Current().LoadAsync(sceneName, LoadMode::Single);
    load->allowActivation = false;
    return load;
}

bool _SceneLoader::Watch(SceneLoad& load) {
    if (load.progress >= 0.9f) load.allowActivation = true;
    return load.allowActivation;
}
