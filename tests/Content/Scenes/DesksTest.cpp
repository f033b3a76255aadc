// Price signs and desks in the real office, started as a player starts the game, over a save that
// survives a restart.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/GameInDevelopment.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"
#include "Scripts/Gameplay/Purchase/PurchaseBuildingPoint.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

namespace {

using State = PurchasePoint::TableState;

class Desks : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // One run of the game over the test's save, from the boot scene into the office.
    void Launch() {
        game.reset();
        game = std::make_unique<Harness>(HarnessOptions{.scene = "Boot", .saveFolder = save.Path()});
        game->Play(3);
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        LeaveTutorial(*game);
    }

    static Object& Desk(int place) { return *FindByName("Desk" + std::to_string(place)); }
    static PurchasePoint& Point(int place) { return Desk(place).Require<PurchasePoint>(); }
    // The price sign of a desk, a room or a worker sign; a room's own, not one of those inside it.
    static Object& SignObject(Object& owner) {
        Object* roomSign = owner.FindChild("Site/Sign");
        return roomSign ? *roomSign : *owner.FindBelow("Sign");
    }
    static Vec3 SignOf(Object& owner) { return SignObject(owner).Position(); }
    static int Money() { return G::O->PlayerData->money; }
    static std::string PriceShown(Object& owner) {
        return SignObject(owner).Child("Label/Price").Require<Text>().text;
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
        // Seated, the worker looks for work in the next frame.
        game->Step(1.0f / 60);
    }
    // Buys desk 1 and starts a game, so that its worker sits and works; the player stays in its zone.
    void WorkingFirstDesk() {
        Launch();
        StepOn(SignOf(Desk(1)));
        game->Play(0.5f);
        WaitForWorker(1);
        StartGameInDevelopment(10);
        Point(1).CallBack();
        game->Play(0.2f);
        ASSERT_EQ(Point(1).currentState, State::Working);
    }
    // A food as a machine makes it, at a point of the floor.
    static ItemController& MadeFood(const std::string& name, Vec3 at) {
        ItemController& item = Instantiate(LoadTemplate("Food/" + name), at).Require<ItemController>();
        item.isActive = true;
        return item;
    }
    static PlayerController& Hands() { return *FindFirst<PlayerController>(); }

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
};

TEST_F(Desks, TheFirstDeskIsTheOnlySignAtTheStartAndIsBoughtForItsPriceWhenStoodOn) {
    Launch();
    EXPECT_EQ(Money(), 1700);
    EXPECT_TRUE(SignVisible(1));
    for (const int place : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
        EXPECT_FALSE(SignVisible(place)) << place;
    EXPECT_EQ(PriceShown(Desk(1)), "1400");
    EXPECT_FALSE(game->Visible("Desk1/Worker"));
    EXPECT_GT(glm::length(SignOf(Desk(1)) - FindByTag("Player")->Position()), 4.0f)
        << "more than a second away";

    StepOn(SignOf(Desk(1)));
    // Four growing ticks, the last only what is still owed: coins fly to the label for a second.
    EXPECT_EQ(Payments(1700, 1.2f), (std::vector<int>{328, 430, 565, 77}));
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

// A new player walks up from the street to the label that the first card's arrow points at, lets go of the
// stick under it and waits there.
TEST_F(Desks, APlayerWhoStopsUnderTheFirstSignsLabelBuysTheDesk) {
    Launch();
    const Vec3 underLabel = Flat(SignObject(Desk(1)).Child("Label").Require<ClearOfScreenButtons>().Home());
    const Vec3 at = FindByTag("Player")->Position();
    game->WalkAlong({{at.x, 0, 2.2f}, {underLabel.x, 0, 2.2f}, underLabel}, 0.1f);
    game->Play(3);
    EXPECT_TRUE(Point(1).isActive);
    EXPECT_EQ(Money(), 300);
}

// The label is drawn over the world, so it must stand above the head of the player paying into it.
TEST_F(Desks, APlayerOnASignIsSeenBelowItsLabel) {
    Launch();
    StepOn(SignOf(Desk(1)));
    const Camera& camera = *Camera::Main();
    const Object& label = SignObject(Desk(1)).Child("Label");
    const float labelHeight = label.Require<RectTransform>().Size().y;
    const float labelBottom =
        camera.WorldToScreen(label.Position() - camera.Owner().Up() * (labelHeight / 2)).y;
    const Object& head = *FindByTag("Player")->FindBelow("Head");
    EXPECT_LT(camera.WorldToScreen(head.Position() + Vec3(0, 0.35f, 0)).y, labelBottom);
}

// With the player at the first desk, the artist's sign stands at the screen's edge, its label under the side
// buttons. Pushed clear of them, the label goes down toward its own plate, not across the office over the
// desk that the player stands by, so that the sign still reads as one place.
TEST_F(Desks, ALabelPushedClearOfTheSideButtonsStaysOverItsOwnPlate) {
    Launch();
    StepOn(SignOf(Desk(1)));
    game->Play(1.5f);
    ASSERT_TRUE(Point(1).isActive);
    const Camera& camera = *Camera::Main();
    const Object& label = SignObject(Desk(2)).Child("Label");
    ASSERT_GT(glm::length(label.Position() - label.Require<ClearOfScreenButtons>().Home()), 0.05f)
        << "the label was not in the buttons' way";
    const Rect shown = ClearOfScreenButtons::Shown(label, camera);
    const Vec2 plate = camera.WorldToScreen(SignOf(Desk(2)));
    EXPECT_LT(shown.min.x, plate.x);
    EXPECT_GT(shown.max.x, plate.x);
    EXPECT_GT(shown.Center().y, plate.y) << "still over the plate";
    for (const Object* button : FindAllByTag(ClearOfScreenButtons::buttonTag))
        EXPECT_TRUE(shown.Intersection(ClearOfScreenButtons::Covered(*button)).IsEmpty()) << button->Path();
}

TEST_F(Desks, TicksGrowButTheLastTakesOnlyWhatIsStillOwed) {
    Launch();
    GiveMoney(10000 - Money());
    SetStage(5);
    ASSERT_TRUE(SignVisible(5));
    StepOn(SignOf(Desk(5)));
    const std::vector<int> paid = Payments(10000, 3);
    // 1000 coins a second, a tick every 0.25 s, each 31.25 % above the last; 277 of the 1600 remained.
    EXPECT_EQ(paid, (std::vector<int>{328, 430, 565, 277}));
    EXPECT_EQ(Money(), 10000 - 1600);
    EXPECT_TRUE(Point(5).isActive);
}

TEST_F(Desks, APartPaidSignKeepsItsRemainingPriceAcrossARestart) {
    Launch();
    GiveMoney(-1600);  // 100 left, less than the price of 1400
    StepOn(SignOf(Desk(1)));
    game->Play(1.5f);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Point(1).isActive);
    EXPECT_EQ(PriceShown(Desk(1)), "1300");
    EXPECT_EQ(game->devices.vibrations, 1) << "the money bar shakes once in a stay";
    StepOff();
    StepOn(SignOf(Desk(1)));
    game->Play(1);
    EXPECT_EQ(game->devices.vibrations, 2) << "and once again in the next";
    StepOff();

    Launch();
    EXPECT_EQ(PriceShown(Desk(1)), "1300");
    EXPECT_FLOAT_EQ(Point(1).realValue, 1300);
    GiveMoney(2000);
    StepOn(SignOf(Desk(1)));
    game->Play(1.5f);
    EXPECT_EQ(Money(), 700) << "the remaining 1300, no more";
    EXPECT_TRUE(Point(1).isActive);
    EXPECT_TRUE(G::O->Metrics->GetTableData<MetricsTypes::unfinished_points>().empty());
}

TEST_F(Desks, ARoomSignTakesASteadySumAndOpensTheBuildingSite) {
    Launch();
    GiveMoney(1500 - Money());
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
    // Bought, the room lets the player in.
    game->WalkAlong({{-10, 0, sign.z}}, 0.3f, 5);
}

TEST_F(Desks, WithoutMoneyARoomSignShakesTheMoneyBarAndItsRoomStaysShut) {
    Launch();
    GiveMoney(-Money());
    SetStage(2);
    const Vec3 sign = SignOf(*FindByName("Room1"));
    game->WalkAlong({{0, 0, 2.2f}, {-5.5f, 0, 2.2f}, {-5.5f, 0, sign.z}, sign}, 0.3f);
    game->Play(1);
    EXPECT_EQ(Money(), 0);
    EXPECT_GE(game->devices.vibrations, 3) << "with no money a room sign shakes the money bar every tick";
    EXPECT_THROW(game->WalkAlong({{-9.5f, 0, sign.z}}, 0.3f, 4), std::exception);
    const float fence = FindByName("Room1")->FindBelow("Fence")->Position().x;
    EXPECT_GT(FindByTag("Player")->Position().x, fence) << "stopped at the fence";
}

// Each room in its turn: offered at its stage, reached along the floor, bought, and then walked into.
TEST_F(Desks, EveryRoomIsReachedAndEnteredInItsTurn) {
    Launch();
    GiveMoney(30000);
    struct Turn {
        int room;
        int stage;
        std::vector<Vec3> way;  // to the sign
        Vec3 inside;
    };
    const Turn turns[] = {
        {1, 2, {{-5.5f, 0, 2.2f}, {-5.5f, 0, 9.5f}}, {-10, 0, 9.5f}},
        {2, 7, {{-5.5f, 0, 9.5f}, {-5.5f, 0, 4.9f}}, {-10, 0, 4.9f}},
        {3, 6, {{-5.5f, 0, 4.9f}, {-5.5f, 0, 9.8f}, {-2.55f, 0, 9.8f}}, {-2.55f, 0, 15}},
        {5, 12, {{-2.55f, 0, 15.5f}}, {3, 0, 15.5f}},
        {4,
         8,
         {{-2.55f, 0, 15.5f}, {-2.55f, 0, 9.8f}, {0, 0, 9.8f}, {0, 0, 2.2f}, {6.3f, 0, 2.2f}},
         {12, 0, 3.9f}},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.room);
        Object& room = *FindByName("Room" + std::to_string(turn.room));
        auto& point = room.Require<PurchaseRoomPoint>();
        SetStage(turn.stage);
        std::vector<Vec3> way = turn.way;
        way.push_back(SignOf(room));
        game->WalkAlong(way, 0.3f);
        game->Play(10);  // 1000 coins a second
        ASSERT_TRUE(point.isActive);
        EXPECT_FALSE(game->Visible("Room" + std::to_string(turn.room) + "/Site"));
        game->WalkAlong({turn.inside}, 0.3f, 8);
        game->WalkAlong({SignOf(room)}, 0.3f, 8);
    }
}

TEST_F(Desks, TheLoungesWorkerSignCountsDownByItselfAndHiresForNothing) {
    Launch();
    GiveMoney(5000);
    SetStage(6);
    Object& lounge = *FindByName("Room3");
    game->WalkAlong({{-5.5f, 0, 2.2f}, {-5.5f, 0, 9.8f}, {-2.55f, 0, 9.8f}, SignOf(lounge)}, 0.3f);
    game->Play(4);
    ASSERT_TRUE(lounge.Require<PurchaseRoomPoint>().isActive);
    Object& hire = *FindByName("WorkerSign8");
    EXPECT_EQ(PriceShown(hire), "3000");
    const int money = Money();
    const Vec3 sign = SignOf(hire);
    game->WalkAlong({{-2.55f, 0, sign.z}, sign}, 0.3f);
    // The label steps down every 0.3 s, by about 300 each time.
    std::vector<int> shown{std::stoi(PriceShown(hire))};
    for (int frame = 0; frame < 72; ++frame) {
        game->Step(1.0f / 60);
        const int now = std::stoi(PriceShown(hire));
        if (now != shown.back()) shown.push_back(now);
    }
    ASSERT_GE(shown.size(), 4u);
    ASSERT_LE(shown.size(), 6u);
    for (size_t i = 2; i < shown.size(); ++i) EXPECT_NEAR(shown[i - 1] - shown[i], 300, 20);
    game->Play(2.5f);
    EXPECT_TRUE(hire.Require<PurchaseBuildingPoint>().isActive);
    EXPECT_EQ(Money(), money) << "no coins taken";
    EXPECT_EQ(G::O->Metrics->GetRowData<MetricsTypes::workers>(8)->worker_dict_id, 8);
    EXPECT_TRUE(game->Visible("WorkerSign8/Promoter"));
    EXPECT_FALSE(game->Visible("WorkerSign8/Sign"));
}

TEST_F(Desks, WalkersFindNoWayIntoAnUnboughtRoomUntilItIsBought) {
    Launch();
    GiveMoney(1000);
    Object& walker = Object::Create("Walker");
    walker.SetPosition({0, 0, 3});
    auto& agent = walker.Add<NavAgent>();
    const Vec3 toilet{-10, 0, 9.5f};
    agent.SetDestination(toilet);
    game->Play(6);
    EXPECT_TRUE(agent.IsPathPartial());
    EXPECT_GT(walker.Position().x, -7.2f) << "kept out by the fence";

    SetStage(2);
    const Vec3 sign = SignOf(*FindByName("Room1"));
    game->WalkAlong({{-5.5f, 0, 2.2f}, {-5.5f, 0, sign.z}, sign}, 0.3f);
    game->Play(1);
    ASSERT_TRUE(FindByName("Room1")->Require<PurchaseRoomPoint>().isActive);
    agent.SetDestination(toilet);
    game->Play(8);
    EXPECT_FALSE(agent.IsPathPartial());
    EXPECT_LT(glm::length(Flat(walker.Position() - toilet)), 0.1f);
}

TEST_F(Desks, ASleepingWorkerTakesOnlyTheWishedFoodFromThePlayersHands) {
    WorkingFirstDesk();
    Point(1).ChangeStatus(State::Sleeping, 1);  // wishes for a coffee
    EXPECT_EQ(G::O->Metrics->GetRowData<MetricsTypes::worker_requests>(1)->reason, "Coffee");
    // A coffee lying beside the player, as in a machine's slot, and a tomato juice in the hands.
    const Vec3 at = FindByTag("Player")->Position();
    ItemController& lying = MadeFood("Coffee", at + Vec3(1.2f, 0, -0.8f));
    Ref<Object> lyingObject = lying.Owner();
    Hands().AddItemToPlayer(MadeFood("TomatoJuice", at + Vec3(0, 1, 0)));
    game->Play(3);
    EXPECT_EQ(Point(1).currentState, State::Sleeping) << "neither the lying coffee nor the wrong food";
    ASSERT_TRUE(lyingObject);
    EXPECT_FALSE(lying.carrier);
    EXPECT_EQ(Hands().items.size(), 1u);

    ItemController& carried = MadeFood("Coffee", at + Vec3(0, 1, 0));
    Ref<Object> carriedObject = carried.Owner();
    Hands().AddItemToPlayer(carried);
    game->Play(0.8f);
    EXPECT_FALSE(Hands().Holds(carried)) << "taken from the hands";
    EXPECT_EQ(Hands().items.size(), 1u) << "the juice stays";
    game->Play(1.5f);
    EXPECT_EQ(Point(1).currentState, State::Working);
    EXPECT_FALSE(carriedObject) << "gone once it reached the desk";
    EXPECT_TRUE(lyingObject) << "the coffee nearby is left alone";
    bool requested = true;
    G::O->Metrics->GetRowData<MetricsTypes::worker_requests>(1, requested);
    EXPECT_FALSE(requested);
}

TEST_F(Desks, WorkStepsRaiseTheDesksCounterUntilItsTargetThenTheWorkerRests) {
    WorkingFirstDesk();
    Point(1).statusCheckTime = 1e6;  // no needs in the way
    auto made = G::O->PlayerData->currentGame;
    made->code_current = 9;
    // 9 s a step for the coder, counted from 0.2 s ago; the counter rises 1.2 s after the step.
    game->Play(9.9f);
    EXPECT_EQ(made->code_current, 9);
    game->Play(0.25f);
    EXPECT_EQ(made->code_current, 10);
    EXPECT_EQ(Point(1).currentState, State::Working);
    // The next step finds the target met: it adds nothing and sends the worker to rest.
    game->Play(9);
    EXPECT_EQ(Point(1).currentState, State::Resting);
    game->Play(2);
    EXPECT_EQ(made->code_current, 10);

    // Each product raises its own counter; a tester stops at 5 fixed bugs.
    struct Case {
        const char* product;
        int MetricsTypes::games::*counter;
        int limit;
    };
    const Case cases[] = {
        {"art", &MetricsTypes::games::art_current, 10},
        {"script", &MetricsTypes::games::script_current, 10},
        {"note", &MetricsTypes::games::notes_current, 10},
        {"CodeServer", &MetricsTypes::games::code_server_current, 10},
        {"Art3d", &MetricsTypes::games::art_3d_current, 10},
        {"test", &MetricsTypes::games::bugs_fixed, 5},
    };
    made->art_target = made->script_target = made->notes_target = 10;
    made->code_server_target = made->art_3d_target = 10;
    for (const Case& product : cases) {
        SCOPED_TRACE(product.product);
        Point(1).productType = product.product;
        (*made).*product.counter = product.limit - 1;
        Point(1).CallBack();
        ASSERT_EQ(Point(1).currentState, State::Working);
        game->Play(10.5f);
        EXPECT_EQ((*made).*product.counter, product.limit);
        game->Play(9.5f);
        EXPECT_EQ((*made).*product.counter, product.limit) << "no further";
        EXPECT_EQ(Point(1).currentState, State::Resting);
    }
}

// The need roll every 30 s of work: with no toilet only sleep, about half the time; with the toilet and the
// repair room the four outcomes in their shares.
TEST_F(Desks, TheNeedRollFollowsTheFacilities) {
    WorkingFirstDesk();
    PurchasePoint& desk = Point(1);
    game->Play(29);
    EXPECT_EQ(desk.currentState, State::Working) << "no roll before 30 s";
    std::set<int> wishes;
    const auto roll = [&](int rolls) {
        std::map<State, int> outcomes;
        wishes.clear();
        for (int i = 0; i < rolls; ++i) {
            desk.ChangeStatus(State::Working, 0);
            desk.currentStatusCheckTimer = desk.statusCheckTime + 0.01f;
            game->Step(1.0f / 60);
            ++outcomes[desk.currentState];
            if (desk.currentState == State::Sleeping) wishes.insert(desk.foodID);
        }
        return outcomes;
    };
    std::map<State, int> alone = roll(400);
    EXPECT_EQ(alone[State::Working] + alone[State::Sleeping], 400);
    EXPECT_NEAR(alone[State::Sleeping], 204, 40);
    EXPECT_EQ(wishes, (std::set<int>{1, 2})) << "coffee and juice until the kitchen is built";

    desk.isToiletAvailable = desk.isRepairRoomAvailable = true;
    std::map<State, int> all = roll(1000);
    EXPECT_NEAR(all[State::Working], 410, 60);
    EXPECT_NEAR(all[State::Sleeping], 400, 60);
    EXPECT_NEAR(all[State::GoToToilet], 150, 40);
    EXPECT_NEAR(all[State::UseRepairRoom], 40, 25);

    desk.isRepairRoomAvailable = false;
    std::map<State, int> noRepair = roll(400);
    EXPECT_EQ(noRepair[State::UseRepairRoom], 0);
    EXPECT_NEAR(noRepair[State::GoToToilet], 76, 30);

    auto kitchen = std::make_shared<MetricsTypes::rooms>();
    kitchen->id = 5;
    kitchen->building_dict_id = 5;
    G::O->Metrics->AddRowData(kitchen);
    roll(300);
    EXPECT_EQ(wishes, (std::set<int>{1, 2, 8, 11}));
}

TEST_F(Desks, ARestartBringsEachDeskBackAsItWasSaved) {
    WorkingFirstDesk();
    // Burning, and the computer carried off when the game stopped: it is back on the desk, still burning.
    Point(1).ChangeStatus(State::UseRepairRoom, 0);
    game->Play(0.2f);
    ASSERT_EQ(Point(1).currentState, State::PCTaken);
    Launch();
    EXPECT_EQ(Point(1).currentState, State::UseRepairRoom);
    EXPECT_TRUE(Point(1).pc->IsWithin(Desk(1)));
    EXPECT_TRUE(game->Visible("Desk1/Built/PC/Flame"));
    EXPECT_FALSE(Hands().pcInHands);

    Point(1).SetPCToDefaulState();
    Point(1).ChangeStatus(State::Sleeping, 2);
    Launch();
    EXPECT_EQ(Point(1).currentState, State::Sleeping);
    EXPECT_EQ(Point(1).foodID, 2) << "the same wish";
    EXPECT_TRUE(game->Visible("Desk1/Worker"));
    EXPECT_EQ(G::O->Metrics->GetRowData<MetricsTypes::worker_requests>(1)->reason, "TomatoJuice");

    // Resting at a leisure spot: seated again, and the spot free.
    Point(1).ChangeStatus(State::Working, 0);
    G::O->PlayerData->currentGame = nullptr;
    game->Play(0.2f);
    ASSERT_EQ(Point(1).currentState, State::Resting);
    Launch();
    EXPECT_EQ(Point(1).currentState, State::Working);
    EXPECT_TRUE(game->Visible("Desk1/Worker"));
    for (const PointOfInterest* spot : FindAll<PointOfInterest>()) EXPECT_FALSE(spot->reserved);
}

TEST_F(Desks, TheBurningComputerGoesWithEmptyHandsAndComesBackRepaired) {
    WorkingFirstDesk();
    Object& pc = *Point(1).pc;
    Point(1).ChangeStatus(State::UseRepairRoom, 0);
    EXPECT_TRUE(game->Visible("Desk1/Built/PC/Flame"));
    EXPECT_EQ(G::O->Metrics->GetRowData<MetricsTypes::workers>(1)->status, 4);
    game->Play(0.2f);
    EXPECT_EQ(Point(1).currentState, State::PCTaken);
    EXPECT_TRUE(Hands().pcInHands);
    EXPECT_TRUE(pc.IsWithin(*FindByTag("Player")));
    // Upright on the hands before the chest, not at the feet or off to one side.
    const Object& player = *FindByTag("Player");
    const Vec3 screen = pc.ToWorld({0, 1.06f, 0.15f}) - player.Position();
    const Vec3 top = pc.ToWorld({0, 1.31f, 0.15f}) - player.Position();
    EXPECT_NEAR(screen.y, 1.2f, 0.1f);
    EXPECT_GT(top.y, screen.y + 0.2f);
    EXPECT_LT(glm::length(Vec2(screen.x, screen.z)), 0.6f);
    game->Play(1);
    EXPECT_EQ(Point(1).currentState, State::PCTaken) << "still burning";
    // The repair room puts the fire out.
    Hands().isPCBroken = false;
    game->Play(0.2f);
    EXPECT_EQ(Point(1).currentState, State::Working);
    EXPECT_FALSE(Hands().pcInHands);
    EXPECT_TRUE(pc.IsWithin(Desk(1)));
    EXPECT_FALSE(game->Visible("Desk1/Built/PC/Flame"));
}

TEST_F(Desks, AWorkerLeavingToRestComesBackWhenAGameIsCreatedBeforeSettingOff) {
    Launch();
    StepOn(SignOf(Desk(1)));
    game->Play(1.2f);
    ASSERT_TRUE(Point(1).isActive);
    WaitForWorker(1);
    // No game is in development, so the worker gets up for a leisure spot.
    EXPECT_EQ(Point(1).currentState, State::Resting);
    ASSERT_TRUE(Point(1).useDestination);
    PointOfInterest& spot = *Point(1).useDestination;
    EXPECT_TRUE(spot.reserved);
    ASSERT_TRUE(FindByName("Worker1")) << "the walking copy, about to set off";
    // The seated worker fades out of its chair meanwhile.
    game->Play(0.7f);
    EXPECT_FALSE(game->Visible("Desk1/Worker"));
    // A game created within the second before the worker sets off.
    const auto created = StartGameInDevelopment(10);
    game->Play(0.5f);
    EXPECT_EQ(Point(1).currentState, State::Working);
    EXPECT_FALSE(spot.reserved);
    EXPECT_TRUE(game->Visible("Desk1/Worker"));
    EXPECT_FALSE(FindByName("Worker1"));
    // And it works: a step every 9 s, the counter up 1.2 s after it.
    game->Play(10.5f);
    EXPECT_EQ(created->code_current, 1);
}

TEST_F(Desks, WithNoGameTheWalkerSetsOffForTheSpot) {
    Launch();
    StepOn(SignOf(Desk(1)));
    game->Play(1.2f);
    WaitForWorker(1);
    ASSERT_EQ(Point(1).currentState, State::Resting);
    const Vec3 spot = Point(1).useDestination->Owner().Position();
    game->Play(1.5f);
    Object* walker = FindByName("Worker1");
    ASSERT_TRUE(walker);
    const NavAgent& agent = walker->Require<NavAgent>();
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_LT(glm::length(Flat(agent.Destination() - spot)), 0.5f);
    EXPECT_TRUE(Point(1).useDestination->reserved);
    EXPECT_EQ(Point(1).currentState, State::Resting);
}

}  // namespace

namespace {

// Saved for a look: the first sign, a desk as its parts drop into place, its worker at work, asleep and in
// a panic, and the building sites behind their fences.
class DeskLooks : public Desks {};

TEST_F(DeskLooks, SignsDesksWorkersAndBuildingSites) {
    game = std::make_unique<Harness>(HarnessOptions{.scene = "Boot", .saveFolder = save.Path()});
    const HarnessScreen screen(*game, 540, 960, HarnessScreen::OnRequest);
    const auto shot = [&](const std::string& name) {
        game->draw();
        game->SaveFrame("/tmp/desks-" + name + ".png");
    };
    game->Play(3);
    LeaveTutorial(*game);
    const Vec3 first = SignOf(Desk(1));
    game->WalkAlong({{first.x, 0, 2.2f}, first + Vec3(0, 0, -1.9f)}, 0.3f);
    shot("sign");
    game->WalkAlong({first}, 0.3f);
    game->Step(0.15f);
    shot("dropping");
    game->Play(2);
    // 300 coins left for the artist's 400: the ring shows three quarters paid.
    const Vec3 second = SignOf(Desk(2));
    game->WalkAlong({first + Vec3(0, 0, -1.9f), {second.x, 0, second.z - 1.9f}, second}, 0.3f);
    game->Play(1);
    EXPECT_EQ(PriceShown(Desk(2)), "100");
    shot("ring");
    game->WalkAlong({second + Vec3(0, 0, -1.9f)}, 0.3f);

    WaitForWorker(1);
    GiveMoney(20000);
    StartGameInDevelopment(10);
    Point(1).CallBack();
    game->Play(1);
    shot("typing");
    Point(1).ChangeStatus(State::Sleeping, 1);
    game->Play(1);
    shot("sleeping");
    Point(1).ChangeStatus(State::UseRepairRoom, 0);
    game->Play(1);
    shot("panic");
    // The game's block on the main screen would stand where the harness holds the joystick.
    G::O->PlayerData->currentGame = nullptr;
    G::O->mainGUI->updateBar();

    SetStage(8);
    EXPECT_EQ(PriceShown(Desk(2)), "100") << "a later stage keeps what was paid";
    game->WalkAlong({{-5.2f, 0, 6.8f}}, 0.3f);
    game->Play(1);
    shot("site-west");
    game->WalkAlong({{-1.2f, 0, 9.9f}}, 0.3f);
    game->Play(1);
    shot("site-north");
    game->WalkAlong({{4.2f, 0, 9.6f}, {5.4f, 0, 5.3f}}, 0.3f);
    game->Play(1);
    shot("site-east");
    EXPECT_FALSE(FindByName("Room4")->Require<PurchaseRoomPoint>().isActive);

    // The wing, bought, with every desk sign on offer.
    game->WalkAlong({{6.3f, 0, 2.2f}, SignOf(*FindByName("Room4"))}, 0.3f);
    game->Play(6);
    EXPECT_TRUE(FindByName("Room4")->Require<PurchaseRoomPoint>().isActive);
    SetStage(18);
    game->WalkAlong({{12.3f, 0, 3.0f}}, 0.3f);
    game->Play(1);
    shot("wing");
}

}  // namespace
