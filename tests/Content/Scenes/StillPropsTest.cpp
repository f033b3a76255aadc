// The models that the office marks still are merged with their neighbours into one mesh a square of the
// floor; one that moves would have its square merged anew every frame.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Object.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/Scenarios.h"

namespace {

// The pose of every still model that shows, by its path.
std::map<std::string, unsigned> StillPoses() {
    std::map<std::string, unsigned> poses;
    for (Component* component : Lookup::OfType<MeshRenderer>()) {
        const auto* renderer = static_cast<MeshRenderer*>(component);
        if (renderer->isStatic && renderer->IsAlive() && renderer->IsRunning())
            poses[renderer->Owner().Path()] = renderer->Owner().PoseVersion();
    }
    return poses;
}

TEST(StillPropsTest, NoStillModelOfTheBusyOfficeMoves) {
    RegisterGame();
    TemporaryFolder save;
    Scenarios::WriteSave(save.Path(), [] {
        Scenarios::EverythingBought();
        Scenarios::GameInDevelopment(0.2f);
    });
    Harness game({.saveFolder = save.Path()});
    Scenarios::OpenOffice(game);
    game.Play(2);
    const auto before = StillPoses();
    ASSERT_GT(before.size(), 100u);
    // The fan, the camera, the fish, the ball and the bag all turn within this.
    game.Play(4);
    for (const auto& [path, pose] : StillPoses()) {
        const auto was = before.find(path);
        if (was != before.end()) {
            EXPECT_EQ(pose, was->second) << path << " moved";
        }
    }
}

}  // namespace
