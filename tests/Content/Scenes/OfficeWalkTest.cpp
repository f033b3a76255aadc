// The player walks the real office by the joystick, as a new player would.

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/Scenarios.h"

namespace {

class OfficeWalk : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    Object& Player() const { return *FindByTag("Player"); }
    Vec3 PlayerAt() const { return Player().Position(); }

    Harness game{{.scene = "Main Office"}};
};

TEST_F(OfficeWalk, TheJoystickWalksThePlayerAndTheCameraGlidesAfter) {
    game.Play(0.5f);
    const Vec3 start = PlayerAt();
    const Vec3 cameraStart = Camera::Main()->Owner().Position();
    const Vec3 goal = start + Vec3(3, 0, 2);
    game.WalkAlong({goal});
    EXPECT_LT(glm::length(Flat(PlayerAt() - goal)), 0.35f);
    EXPECT_NEAR(PlayerAt().y, 0, 0.05f) << "the player stays on the floor";
    game.Play(1.5f);
    const Vec3 cameraMoved = Camera::Main()->Owner().Position() - cameraStart;
    EXPECT_NEAR(cameraMoved.x, PlayerAt().x - start.x, 0.05f);
    EXPECT_NEAR(cameraMoved.z, PlayerAt().z - start.z, 0.05f);
}

TEST_F(OfficeWalk, TheFigureWalksWhileTheStickIsPushedAndStandsWhenLetGo) {
    auto& animator = *Player().GetInChildren<Animator>();
    EXPECT_EQ(animator.State(), "Blend Tree");
    game.Drag(game.Find("Joystick")->Rectangle()->WorldRect().Center(), {{540, 900}}, 1.0f);
    EXPECT_LT(animator.GetFloat("Forward"), 0.1f) << "let go, the figure stands";
    const Vec3 before = PlayerAt();
    game.WalkAlong({before + Vec3(0, 0, 1.5f)});
    EXPECT_GT(glm::length(PlayerAt() - before), 1);
}

TEST_F(OfficeWalk, FurnitureStopsThePlayer) {
    // Desk 7 stands north of the doors; walking straight at it ends at its front edge.
    const Object& desk = *FindByName("Desk7");
    const Vec3 front = desk.Position() - Vec3(0, 0, 1.2f);
    game.WalkAlong({{front.x, 0, PlayerAt().z}, front});
    const Vec2 center = game.Find("Joystick")->Rectangle()->WorldRect().Center();
    float nearest = 1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        game.Drag(center, {center + Vec2(0, 200)}, 1.0f / 30);
        nearest = std::min(nearest, desk.Position().z - PlayerAt().z);
    }
    EXPECT_GT(nearest, 0.4f + 0.3f - 0.05f) << "never inside the desk";
    EXPECT_LT(nearest, 0.4f + 0.3f + 0.15f) << "reached the desk";
}

// The block of the game in development and the workers' request cards fill the lower screen while a game is
// made, and take no taps: a thumb that comes down on them and drags walks the player, as anywhere else there.
TEST(OfficeWalkOverTheScreen, ADragThatBeginsOnTheGameOrARequestCardWalksThePlayer) {
    RegisterGame();
    TemporaryFolder save;
    Scenarios::WriteSave(save.Path(), [] {
        Scenarios::TutorialDone();
        Scenarios::DesksBought({1, 2});
        Scenarios::GameInDevelopment();
        Scenarios::WorkerAsleep(2, 1);
    });
    Harness game({.saveFolder = save.Path()});
    Scenarios::OpenOffice(game);
    game.Play(1);
    for (const char* path : {"ActiveGameBlock", "EmployeeBlock/Card"}) {
        SCOPED_TRACE(path);
        const Object* pressed = game.Find(path);
        ASSERT_TRUE(pressed && pressed->IsActive());
        const Vec2 from = pressed->Rectangle()->WorldRect().Center();
        const Vec3 before = FindByTag("Player")->Position();
        game.Drag(from, {from + Vec2(0, 120), from + Vec2(0, 200)}, 1.0f);
        EXPECT_GT(glm::length(FindByTag("Player")->Position() - before), 1.0f);
    }
}

}  // namespace
