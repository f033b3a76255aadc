#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/TechnicsController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"

// The game as a player starts it, from the boot scene to the office, with its globals and a new save.
// `Restart` ends the run and starts the next one over the same save.
class Office : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // On a screen of that many pixels.
    explicit Office(int width = 540, int height = 960) : width(width), height(height) { Launch(); }

    void Restart() { Launch(); }

    void Launch() {
        game.reset();
        game = std::make_unique<Harness>(HarnessOptions{.width = width, .height = height});
        game->devices.persistentFolder = save.Path();
        SceneManager::Current().Load("Boot");
        // The office is there once the loading screen has let go of the screen.
        for (float waited = 0; waited < 10 && !Ready(); waited += 0.1f) game->Play(0.1f);
        EXPECT_TRUE(Ready()) << "the office did not open";
        LeaveTutorial(*game);
    }

    static bool Ready() {
        return SceneManager::Current().ActiveScene() == "Main Office" && !FindByName("LoadingScene") &&
               FindFirst<PlayerController>();
    }

    static PlayerController& Hands() { return *FindFirst<PlayerController>(); }
    DispenserController& Stand(const std::string& name) const {
        return game->Find(name)->Require<DispenserController>();
    }
    ZoneSlotController& Slot(const std::string& path) const {
        return game->Find(path)->Require<ZoneSlotController>();
    }
    // Walks onto the place to stand of a stand or a zone, by way of `via`.
    void WalkOnto(const std::string& path, const std::vector<Vec3>& via = {}) {
        std::vector<Vec3> route = via;
        route.push_back(game->Find(path + "/Pad")->Position());
        game->WalkAlong(route, 0.15f);
    }
    // Walks from the street side to under a desk's price label and stands there until the desk is bought,
    // which takes a few ticks of coins; false if it was not bought within `seconds`.
    bool BuyDesk(int place, float seconds = 20) {
        Object& desk = *FindByName("Desk" + std::to_string(place));
        // Where the label stands while no screen button pushes it aside.
        const Vec3 sign = Flat(desk.FindBelow("Sign")->Child("Label").Require<ClearOfScreenButtons>().Home());
        const Vec3 from = FindByTag("Player")->Position();
        game->WalkAlong({{from.x, 0, 2.2f}, {sign.x, 0, 2.2f}, sign});
        return PlayUntil([&] { return desk.Require<PurchasePoint>().isActive; }, seconds);
    }
    // The middle of the room, from which every supply is in a straight walk.
    static constexpr Vec3 hub{2.5f, 0, 8.0f};

    // Plays short steps until `done` holds, for at most `seconds`; true if it came to hold.
    template <class Condition>
    bool PlayUntil(Condition done, float seconds) {
        for (float played = 0; played < seconds; played += 1.0f / 60) {
            if (done()) return true;
            game->Step(1.0f / 60);
        }
        return done();
    }

    // A new item of that kind, lying where a source would hand it out.
    static ItemController& NewItem(const std::string& food, Vec3 at) {
        return Instantiate(LoadTemplate("Food/" + food), at).Require<ItemController>();
    }

    int width;
    int height;
    TemporaryFolder save;
    std::unique_ptr<Harness> game;
};
