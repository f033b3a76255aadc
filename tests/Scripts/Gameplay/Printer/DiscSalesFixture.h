#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"

// The office as a player starts it, from the boot scene, with its globals and a new save; `Restart` is the
// next run of the game over the same save.
class DiscSales : public testing::Test {
protected:
    using TruckState = BankTruckController::BankTruckState;

    static void SetUpTestSuite() { RegisterGame(); }

    explicit DiscSales(int width = 540, int height = 960) : width(width), height(height) { Launch(); }

    void Restart() { Launch(); }

    void Launch() {
        game.reset();
        game = std::make_unique<Harness>(HarnessOptions{.width = width, .height = height});
        game->devices.persistentFolder = save.Path();
        SceneManager::Current().Load("Boot");
        for (float waited = 0; waited < 10 && !Ready(); waited += 0.1f) game->Play(0.1f);
        ASSERT_TRUE(Ready()) << "the office did not open";
        if (Metrics().GetVariable("tutorial_step").number <= 1) CloseFirstTutorialCard(*game);
    }

    static bool Ready() {
        return SceneManager::Current().ActiveScene() == "Main Office" && !FindByName("LoadingScene") &&
               FindFirst<PrinterController>();
    }

    static DataManager& Metrics() { return *G::O->Metrics; }
    static PlayerController& Hands() { return *FindFirst<PlayerController>(); }
    static PrinterController& Printer() { return *FindFirst<PrinterController>(); }
    static BankTruckController& Truck() { return *FindFirst<BankTruckController>(); }
    static int Money() { return G::O->PlayerData->money; }

    // A print order as publishing a game leaves it.
    static void Order(int copies, int price, const std::string& image) {
        auto order = std::make_shared<MetricsTypes::game_cds>();
        order->copies_amount = copies;
        order->price = price;
        order->image = image;
        Metrics().AddRowData(order);
    }

    // Plays short steps until `done` holds, for at most `seconds`; true if it came to hold.
    template <class Condition>
    bool PlayUntil(Condition done, float seconds) {
        for (float played = 0; played < seconds; played += 1.0f / 60) {
            if (done()) return true;
            game->Step(1.0f / 60);
        }
        return done();
    }

    // The place to stand before the shelf, and the one beside the truck's door once it stands at its bay
    // on the near lane at x = 6.
    Vec3 ShelfPad() const { return game->Find("Printer/Pad")->Position(); }
    static constexpr Vec3 bay{6.35f, 0, -2.5f};
    void WalkToShelf() { game->WalkAlong({{2.5f, 0, 1.8f}, ShelfPad()}, 0.15f); }
    void WalkToBay() { game->WalkAlong({{0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, bay}, 0.15f); }

    int width;
    int height;
    TemporaryFolder save;
    std::unique_ptr<Harness> game;
};
