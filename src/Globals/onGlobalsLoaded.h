#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

// Sends the game on from the globals scene: at start it asks the scene loader for the scene configured at
// `nextSceneIndex`. Entry 0 means staying in the globals scene.
class onGlobalsLoaded : public Component {
public:
    enum class SceneIndex {
        Scene0,
        Scene1,
        Scene2,
        Scene3,
        Scene4,
        Scene5,
        Scene6,
        Scene7,
        Scene8,
        Scene9,
        Scene10,
        Scene11,
        Scene12,
        Scene13,
    };

    SceneIndex nextSceneIndex = SceneIndex::Scene0;  // below the length of `scenesIndexes`
    std::vector<std::string> scenesIndexes = std::vector<std::string>(11);

private:
    void OnStart() override;
};
