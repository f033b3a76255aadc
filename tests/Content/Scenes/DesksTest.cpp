// Price signs and desks in the real office, started as a player starts the game, over a save that
// survives a restart.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Content/Scenes/Globals.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"

namespace {

using State = PurchasePoint::TableState;

class Desks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterGame();
        RegisterGlobals();
    }

    // One run of the game over the test's save, from the boot scene into the office.
    void Launch() {
        game.reset();
        game = std::make_unique<Harness>(HarnessOptions{.scene = "Boot", .saveFolder = save.Path()});
        game->Play(3);
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    }

    static Object& Desk(int place) { return *FindByName("Desk" + std::to_string(place)); }
    static PurchasePoint& Point(int place) { return Desk(place).Require<PurchasePoint>(); }
    static Vec3 SignOf(Object& owner) { return owner.FindBelow("Sign")->Position(); }
    static int Money() { return G::O->PlayerData->money; }
    static std::string PriceShown(Object& owner) {
        return owner.FindBelow("Sign")->Child("Label/Price").Require<Text>().text;
    }
    bool SignVisible(int place) const { return game->Visible("Desk" + std::to_string(place) + "/Sign"); }
    static void GiveMoney(int coins) { G::O->PlayerData->changeBalance(coins); }
    static void SetStage(int stage) {
        G::O->Metrics->SetVariable("sotry_stage", stage);
        PurchasePoint::UpdateSotryIndex();
    }
    // Walks round the desks' row to stand on a sign.
    void StepOn(Vec3 sign) {
        const Vec3 at = FindByTag("Player")->Position();
        game->WalkAlong({{at.x, 0, 2.2f}, {sign.x, 0, 2.2f}, sign}, 0.3f);
    }
    void StepOff() {
        const Vec3 at = FindByTag("Player")->Position();
        game->WalkAlong({{at.x, 0, 2.2f}}, 0.3f);
    }
    // The coins that leave the balance, tick by tick, over `seconds`, led by what was paid since `start`
    // while the player was stepping on.
    std::vector<int> Payments(int start, float seconds) {
        std::vector<int> paid;
        if (Money() != start) paid.push_back(start - Money());
        int before = Money();
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            game->Step(1.0f / 60);
            if (Money() != before) paid.push_back(before - Money());
            before = Money();
        }
        return paid;
    }

    // The bus brings a bought desk's worker, who walks in and sits down.
    void WaitForWorker(int place) {
        for (float t = 0; t < 40 && Point(place).currentState == State::NotWorking; t += 0.1f)
            game->Play(0.1f);
    }

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
};

TEST_F(Desks, TheFirstDeskIsTheOnlySignAtTheStartAndIsBoughtForItsPriceWhenStoodOn) {
    Launch();
    EXPECT_EQ(Money(), 500);
    EXPECT_TRUE(SignVisible(1));
    for (const int place : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
        EXPECT_FALSE(SignVisible(place)) << place;
    EXPECT_EQ(PriceShown(Desk(1)), "200");
    EXPECT_FALSE(game->Visible("Desk1/Worker"));
    EXPECT_GT(glm::length(SignOf(Desk(1)) - FindByTag("Player")->Position()), 4.0f)
        << "more than a second away";

    StepOn(SignOf(Desk(1)));
    game->Play(1);
    EXPECT_EQ(Money(), 300) << "exactly the price";
    EXPECT_TRUE(Point(1).isActive);
    EXPECT_TRUE(game->Visible("Desk1/Built/Table"));
    EXPECT_FALSE(SignVisible(1));
    WaitForWorker(1);
    // With no game in development yet, the new worker sat down and got up again for a leisure spot.
    EXPECT_EQ(Point(1).currentState, State::Resting);
    bool saved = false;
    G::O->Metrics->GetRowData<MetricsTypes::workers>(1, saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ(G::O->Metrics->GetVariable("sotry_stage").number, 1);
    EXPECT_TRUE(SignVisible(2)) << "the artist's desk is offered next";
    EXPECT_EQ(PriceShown(Desk(2)), "400");
    EXPECT_GE(game->devices.sounds.TimesPlayed("Payment"), 1);
    EXPECT_EQ(game->devices.sounds.TimesPlayed("Building"), 1);

    // After a restart the desk is still bought, with its worker seated.
    Launch();
    EXPECT_TRUE(Point(1).isActive);
    EXPECT_TRUE(game->Visible("Desk1/Built/Table"));
    EXPECT_FALSE(SignVisible(1));
    EXPECT_EQ(Money(), 300);
}

TEST_F(Desks, TicksGrowButTheLastTakesOnlyWhatIsStillOwed) {
    Launch();
    GiveMoney(9500);
    SetStage(5);
    ASSERT_TRUE(SignVisible(5));
    StepOn(SignOf(Desk(5)));
    const std::vector<int> paid = Payments(10000, 3);
    // 1000 coins a second, a tick every 0.25 s, each 31.25 % above the last; 136 of the 2200 remained.
    EXPECT_EQ(paid, (std::vector<int>{328, 430, 565, 741, 136}));
    EXPECT_EQ(Money(), 10000 - 2200);
    EXPECT_TRUE(Point(5).isActive);
}

TEST_F(Desks, APartPaidSignKeepsItsRemainingPriceAcrossARestart) {
    Launch();
    GiveMoney(-400);  // 100 left, less than the price of 200
    StepOn(SignOf(Desk(1)));
    game->Play(1.5f);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Point(1).isActive);
    EXPECT_EQ(PriceShown(Desk(1)), "100");
    StepOff();

    Launch();
    EXPECT_EQ(PriceShown(Desk(1)), "100");
    EXPECT_FLOAT_EQ(Point(1).realValue, 100);
    GiveMoney(1000);
    StepOn(SignOf(Desk(1)));
    game->Play(1);
    EXPECT_EQ(Money(), 900) << "the remaining 100, no more";
    EXPECT_TRUE(Point(1).isActive);
    EXPECT_TRUE(G::O->Metrics->GetTableData<MetricsTypes::unfinished_points>().empty());
}

TEST_F(Desks, ARoomSignTakesASteadySumAndOpensTheBuildingSite) {
    Launch();
    GiveMoney(1000);
    SetStage(2);
    Object& room = *FindByName("Room1");
    EXPECT_TRUE(game->Visible("Room1/Site/Fence"));
    EXPECT_FALSE(game->Visible("Room1/Built"));
    EXPECT_EQ(PriceShown(room), "600");
    const Vec3 sign = SignOf(room);
    game->WalkAlong({{0, 0, 2.2f}, {-5.5f, 0, 2.2f}, {-5.5f, 0, sign.z}, sign}, 0.3f);
    const std::vector<int> paid = Payments(1500, 1.5f);
    EXPECT_EQ(paid, (std::vector<int>{250, 250, 100}));
    EXPECT_TRUE(room.Require<PurchaseRoomPoint>().isActive);
    EXPECT_TRUE(game->Visible("Room1/Built"));
    EXPECT_FALSE(game->Visible("Room1/Site/Fence"));
    EXPECT_EQ(G::O->Metrics->GetVariable("sotry_stage").number, 3);
    EXPECT_TRUE(SignVisible(6)) << "the next desk in the chain";
}

TEST_F(Desks, AnUnboughtRoomCannotBeEntered) {
    Launch();
    SetStage(2);
    const Vec3 sign = SignOf(*FindByName("Room1"));
    game->WalkAlong({{0, 0, 2.2f}, {-5.5f, 0, 2.2f}, {-5.5f, 0, sign.z}, sign}, 0.3f);
    EXPECT_THROW(game->WalkAlong({{-9.5f, 0, sign.z}}, 0.3f, 4), std::exception);
    EXPECT_GT(FindByTag("Player")->Position().x, -7.2f) << "stopped at the fence";
}

TEST_F(Desks, AWorkerLeavingToRestComesBackWhenAGameIsCreatedBeforeSettingOff) {
    Launch();
    StepOn(SignOf(Desk(1)));
    game->Play(0.5f);
    ASSERT_TRUE(Point(1).isActive);
    WaitForWorker(1);
    // No game is in development, so the worker gets up for a leisure spot.
    EXPECT_EQ(Point(1).currentState, State::Resting);
    ASSERT_TRUE(Point(1).useDestination);
    PointOfInterest& spot = *Point(1).useDestination;
    EXPECT_TRUE(spot.reserved);
    // A game created within the second before the worker sets off.
    auto created = std::make_shared<MetricsTypes::games>();
    created->code_target = 10;
    created->game_icon = 1;
    G::O->Metrics->AddRowData(created);
    G::O->PlayerData->currentGame = created;
    game->Play(1);
    EXPECT_EQ(Point(1).currentState, State::Working);
    EXPECT_FALSE(spot.reserved);
    EXPECT_TRUE(game->Visible("Desk1/Worker"));
    // And it works: a step every 9 s, the counter up 1.2 s after it.
    game->Play(10.5f);
    EXPECT_EQ(created->code_current, 1);
}

}  // namespace
