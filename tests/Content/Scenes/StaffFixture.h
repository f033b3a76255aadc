#pragma once

// The real office started as a player starts it, with what the tests of its staff need: buying a desk by
// standing on its sign, a game in development, and pictures drawn for a look.

#include <string>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/GameInDevelopment.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

class StaffFixture : public testing::Test {
protected:
    using State = PurchasePoint::TableState;
    using Status = WorkerController::WorkerStatus;

    static void SetUpTestSuite() { RegisterGame(); }

    StaffFixture() {
        game.Play(3);
        EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        LeaveTutorial(game);
    }

    static BusController& Bus() { return FindByName("Bus")->Require<BusController>(); }
    static PurchasePoint& Desk(int place) {
        return FindByName("Desk" + std::to_string(place))->Require<PurchasePoint>();
    }
    // The walking people: every `WorkerController` but the seated ones.
    static std::vector<WorkerController*> Walkers() {
        std::vector<WorkerController*> walking;
        for (WorkerController* person : FindAll<WorkerController>()) {
            if (person->workerStatus != Status::TableWorker) walking.push_back(person);
        }
        return walking;
    }

    // Walks round the desks' row onto the first desk's sign and stays until it is bought.
    void BuyFirstDesk() {
        const Vec3 sign = FindByName("Desk1")->FindBelow("Sign")->Position();
        const Vec3 at = FindByTag("Player")->Position();
        game.WalkAlong({{at.x, 0, 2.2f}, {sign.x, 0, 2.2f}, sign}, 0.3f);
        game.Play(1);
        ASSERT_TRUE(Desk(1).isActive);
        game.WalkAlong({{sign.x, 0, 2.2f}}, 0.3f);
    }

    // A game in development, so that a seated worker stays at work.
    static void StartAGame() { StartGameInDevelopment(50); }

    // Plays in steps of a frame until `done` holds; false when `seconds` ran out first.
    template <class Done>
    bool PlayUntil(Done done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            game.Step(1.0f / 60);
        }
        return done();
    }

    // Draws every frame from now on, at a usual phone's size.
    void Draw() { game.drawing = true; }
    void SavePicture(const std::string& name) {
        game.Step(1.0f / 60);
        game.SaveFrame("/tmp/staff-" + name + ".png");
    }

    Harness game{{.scene = "Boot"}};
    HarnessScreen screen{game, 540, 960, HarnessScreen::OnRequest};
};
