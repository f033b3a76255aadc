#pragma once

#include <memory>
#include <string>

struct SceneLoad;

// A bare alternative to `SceneLoader`: one scene as the only one, loaded over several frames with its
// activation held until the load is ready. Nothing in the game switches scenes this way.
class _SceneLoader {
public:
    // Starts the load, held at its ready point.
    static std::shared_ptr<SceneLoad> LoadScene(const std::string& sceneName);
    // Lets a held load appear once it has reached its ready point; true from then on. Called once a frame
    // by whoever watches the load.
    static bool Watch(SceneLoad& load);
};
