// The studio's first game played from a new save as a player plays it: only the joystick, taps and typing,
// with the tutorial's markers showing the way. Then a restart over a save that a player has changed.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/FlyToCanvas.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Tutorial/PathDrawer.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"
#include "harness/HarnessScreen.h"

namespace {

using MetricsTypes::game_cds;
using MetricsTypes::games;
using State = PurchasePoint::TableState;

const std::string okButton = "TutorialCard/Panel/Body/OkButton";
const std::string window = "PublishingWindow/Panel/Body/";

class FirstGame : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // One run of the game over the test's save, drawn on demand, up to the frame in which the office opens.
    void Launch() {
        screen.reset();
        game.reset();
        game = std::make_unique<Harness>(HarnessOptions{.scene = "Boot", .saveFolder = save.Path()});
        screen = std::make_unique<HarnessScreen>(*game, 540, 960, HarnessScreen::OnRequest);
        for (float t = 0; t < 5 && SceneManager::Current().ActiveScene() != "Main Office"; t += 0.05f) {
            game->Play(0.05f);
        }
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    }
    void TearDown() override {
        screen.reset();
        game.reset();
    }
    void Shot(const std::string& name) {
        game->draw();
        game->SaveFrame("/tmp/firstgame-" + name + ".png");
    }
    // Plays in short steps until `done`, for no longer than `seconds`.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += 0.05f) game->Play(0.05f);
        return done();
    }

    static std::string CardText() {
        const auto cards = FindAll<TutorialPopupController>();
        return cards.empty() ? "" : cards.back()->desc->text;
    }
    static std::string StepText(int step) {
        return G::O->L10n->GetText("tutorial_step" + std::to_string(step));
    }
    // Waits for the card of the step and closes it with its button.
    void CloseCard(int step, float wait = 5) {
        ASSERT_TRUE(PlayUntil([&] { return CardText() == StepText(step); }, wait)) << "step " << step;
        game->Play(0.3f);
        game->Tap(okButton);
        game->Play(1.2f);
    }
    // Where the tutorial's marker of that number points, shown or not: the floor under its arrow, where a
    // player walks to and lets go of the stick.
    static Vec3 MarkerAt(int index) {
        const Object& marker = *FindFirst<Tutorial>()->tutorialStepObjects[index];
        return Flat(marker.Child("Pointer").Position());
    }
    static PurchasePoint& Desk(int place) {
        return FindByName("Desk" + std::to_string(place))->Require<PurchasePoint>();
    }
    static ItemCarrier& Hands() { return *FindFirst<PlayerController>(); }
    static int Money() { return G::O->PlayerData->money; }
    static Vec3 PlayerAt() { return FindByTag("Player")->Position(); }
    void Walk(const std::vector<Vec3>& route) { game->WalkAlong(route, 0.25f); }
    // The same, once a hint that came on the way has been read and closed.
    void WalkOn(const std::vector<Vec3>& route) {
        if (!CardText().empty()) {
            game->Play(0.3f);
            game->Tap(okButton);
            game->Play(1.2f);
        }
        Walk(route);
    }
    // Round the row of desks, along the front of the room, and up to the place.
    void WalkOnto(Vec3 place) {
        const Vec3 at = PlayerAt();
        game->WalkAlong({{at.x, 0, 2.2f}, {place.x, 0, 2.2f}, place}, 0.3f);
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(PlayUntil([&] { return game->Visible(path); }, 20)) << path;
        game->Play(0.2f);
        game->Tap(path);
        game->Play(0.3f);
    }
    // Through the wizard's screens with the first platform, that genre and theme and those features.
    void CreateGame(const std::string& name, const std::string& genre = "Genre1",
                    const std::string& theme = "Theme1", const std::vector<std::string>& features = {}) {
        game->Tap("StartGameButton");
        game->Play(1);
        for (const char* choice : {"Computer", "Model1"}) {
            game->Tap(choice);
            game->Play(1.1f);
        }
        for (const std::string& row : {genre, theme}) {
            game->Tap(row);
            game->Play(0.6f);
            game->Tap("ConfirmButton");
            game->Play(1.6f);
        }
        // Down the list, as far as each feature lies.
        for (const std::string& feature : features) {
            for (int scrolls = 0;; ++scrolls) {
                try {
                    game->Tap(feature);
                    break;
                } catch (const HarnessError&) {
                    ASSERT_LT(scrolls, 6) << feature << " out of reach";
                }
                const Vec2 list = game->Find("ScreenFeatures/List")->Rectangle()->WorldRect().Center();
                game->Drag(list, {list + Vec2(0, 300)}, 0.6f);
                game->Play(0.5f);
            }
            game->Play(0.3f);
        }
        game->Tap("NextButton");
        game->Play(1.1f);
        game->Tap("GameName");
        game->Play(0.1f);
        game->Type(name);
        game->Play(0.2f);
        game->Tap("CreateGameButton");
        game->Play(1.5f);
    }
    static bool Publishing() { return !FindAll<PublishingController>().empty(); }
    // Each sleeping desk's wish, carried to it as often as the game asks, until the game is finished. A
    // hint's card is read and closed first, as a player must before walking on.
    void FeedUntilPublished() {
        for (int wishes = 0; wishes < 40; ++wishes) {
            const auto sleepingDesk = [] {
                for (int place : {1, 2}) {
                    if (Desk(place).isActive && Desk(place).currentState == State::Sleeping) return place;
                }
                return 0;
            };
            ASSERT_TRUE(
                PlayUntil([&] { return Publishing() || sleepingDesk() != 0 || !CardText().empty(); }, 120))
                << "the desks work on";
            game->Play(0.5f);  // a hint's card comes a moment after the wish
            if (Publishing()) return;
            if (!CardText().empty()) {
                game->Play(0.3f);
                game->Tap(okButton);
                game->Play(1.2f);
                continue;
            }
            const int sleeping = sleepingDesk();
            if (sleeping == 0) continue;
            const int food = Desk(sleeping).foodID;
            if (food == 1) {
                FetchCoffee();
            } else {
                ASSERT_EQ(food, 2) << "tomato juice";
                FetchJuice();
            }
            ASSERT_FALSE(Hands().items.empty()) << "food " << food;
            // Out between the first two desks and round to the front of the sleeping one.
            const Vec3 front = FindByName("Desk" + std::to_string(sleeping))->ToWorld({0, 0, -1.35f});
            WalkOn({{PlayerAt().x, 0, 9}, {-2.2f, 0, 9}, {-2.2f, 0, front.z}, front});
            game->Play(2);
            EXPECT_TRUE(Hands().items.empty()) << "the food went to the worker";
            WalkOn({{-2.2f, 0, front.z}});
        }
        FAIL() << "the game was never finished";
    }
    // One cup from the machine's shelf, with beans and milk to its slots while it has none.
    void FetchCoffee() {
        const Vec3 beans = MarkerAt(1), milk = MarkerAt(2), beanSlot = MarkerAt(3), milkSlot = MarkerAt(4);
        const Vec3 coffee = MarkerAt(5);
        const auto fill = [&](Vec3 stand, Vec3 slot) {
            WalkOn({{PlayerAt().x, 0, 9}, {stand.x, 0, 9}, stand});
            PlayUntil([] { return Hands().actualItemsInHands == 3; }, 5);
            WalkOn({{stand.x, 0, 9}, {slot.x, 0, 9}, slot});
            PlayUntil([] { return Hands().actualItemsInHands == 0; }, 5);
        };
        const auto takeCup = [&](float wait) {
            WalkOn({{PlayerAt().x, 0, 9}, {coffee.x, 0, 9}, coffee});
            return PlayUntil([] { return !Hands().items.empty(); }, wait);
        };
        WalkOn({{-2.2f, 0, PlayerAt().z}, {-2.2f, 0, 9}});
        for (int trips = 0; !takeCup(1.5f) && trips < 4; ++trips) {
            fill(beans, beanSlot);
            fill(milk, milkSlot);
            if (takeCup(20)) break;
        }
        WalkOn({{coffee.x, 0, 9}});
    }
    // Tomatoes from their stand into the blender, and one glass of juice from its shelf.
    void FetchJuice() {
        const Object& stand = *FindByName("TomatoStand");
        const Vec3 tomatoes = stand.ToWorld({0, 0, 0.85f});
        const Vec3 slot = FindByName("Blender")->FindChild("Tomato")->Position();
        const Vec3 juice = FindByName("Blender")->FindChild("TomatoJuice")->Position();
        const auto takeGlass = [&](float wait) {
            WalkOn({{juice.x, 0, juice.z}});
            return PlayUntil([] { return !Hands().items.empty(); }, wait);
        };
        WalkOn({{-2.2f, 0, PlayerAt().z}, {-2.2f, 0, 9}, {juice.x, 0, 9}});
        for (int trips = 0; !takeGlass(1.5f) && trips < 4; ++trips) {
            WalkOn({slot, tomatoes});
            PlayUntil([] { return Hands().actualItemsInHands == 3; }, 5);
            WalkOn({slot});
            PlayUntil([] { return Hands().actualItemsInHands == 0; }, 5);
            if (takeGlass(20)) break;
        }
        WalkOn({{juice.x, 0, 9}});
    }
    // Through the publishing window's screens to the discs of the summary.
    void Publish() {
        for (const char* screen : {"Features/", "BugResult/", "Reviews/", "Press/", "Summary/"}) {
            Press(window + screen + "ContinueButton");
        }
    }
    // Trips with discs to sell until the next card of the tutorial shows; false if a trip sold nothing.
    bool SellUntilCard(int price) {
        while (CardText().empty()) {
            if (!SellDiscs(price)) return false;
        }
        return true;
    }
    // One trip of a player with discs to sell: from wherever the player is to the printer, loaded with what
    // it has printed, and out to the bank truck. Whether any disc was sold, and at `price` each.
    bool SellDiscs(int price) {
        const Vec3 at = PlayerAt();
        if (at.z < 0.5f) Walk({{0.3f, 0, -2.0f}, {0.3f, 0, 0.8f}});
        Walk({{PlayerAt().x, 0, 1.8f}, {2.5f, 0, 1.8f}, MarkerAt(7)});
        // A full load, or what the printer has once it stops printing.
        int carried = 0;
        PlayUntil(
            [&] {
                if (Hands().actualItemsInHands != carried) idle = 0;
                carried = Hands().actualItemsInHands;
                idle += 0.05f;
                return carried == 3 || (carried > 0 && idle > 15);
            },
            60);
        idle = 0;
        if (carried == 0) return false;
        if (!PlayUntil([&] { return game->Visible("BankTruck/Marker"); }, 60)) return false;
        const int before = Money();
        Walk({{2.5f, 0, 1.8f}, {0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, MarkerAt(8)});
        if (!PlayUntil([] { return Hands().actualItemsInHands == 0; }, 30)) return false;
        game->Play(1.5f);
        EXPECT_EQ(Money() - before, carried * price);
        return true;
    }
    float idle = 0;
    static std::string Label(Harness& on, const std::string& path) {
        return on.Find(path)->Require<Text>().text;
    }

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
    std::unique_ptr<HarnessScreen> screen;
};

// The footprints that lead from the coder's desk to the beans pass the artist's sign, which is on offer by
// then: a player who follows them step by step keeps the coins for it.
TEST_F(FirstGame, TheFootprintsToTheBeansLeadRoundTheArtistsSign) {
    Launch();
    CloseCard(1);
    WalkOnto(MarkerAt(0));
    ASSERT_TRUE(PlayUntil([] { return Desk(1).isActive; }, 20));
    CloseCard(2);
    CreateGame("Meteor Mop");
    ASSERT_TRUE(PlayUntil([] { return !CardText().empty(); }, 90)) << "the coder came and slept";
    CloseCard(3);
    CloseCard(4);
    ASSERT_TRUE(game->Visible("Desk2/Sign"));
    std::vector<Vec3> footprints;
    for (const Ref<Object>& footprint : FindFirst<PathDrawer>()->instantiatedFootprints)
        footprints.push_back(Flat(footprint->Position()));
    ASSERT_GT(footprints.size(), 2u);
    EXPECT_LT(glm::length(footprints.back() - MarkerAt(1)), PathDrawer::footprintSpacing + 0.05f);
    // Far enough from the sign's volume that a player a little off the trail stays clear of it too.
    const Bounds sign = Desk(2).Owner().Require<BoxCollider>().WorldBounds();
    for (const Vec3 footprint : footprints) {
        const float dx = std::max({sign.min.x - footprint.x, 0.0f, footprint.x - sign.max.x});
        const float dz = std::max({sign.min.z - footprint.z, 0.0f, footprint.z - sign.max.z});
        EXPECT_GT(std::hypot(dx, dz), 0.6f) << footprint.x << ", " << footprint.z;
    }
    const int coins = Money();
    Walk(footprints);
    EXPECT_EQ(Money(), coins);
    EXPECT_FALSE(Desk(2).isActive);
}

TEST_F(FirstGame, FromANewSaveToTheEndOfTheTutorial) {
    Launch();
    // Step 1: the first card, over the first desk's marker.
    CloseCard(1);

    // Step 2: the coder's desk bought on its sign.
    const int start = Money();
    WalkOnto(MarkerAt(0));
    ASSERT_TRUE(PlayUntil([] { return Desk(1).isActive; }, 20));
    Shot("1-desk-bought");
    EXPECT_LT(Money(), start);
    CloseCard(2);

    // The new game, through the wizard's screens, to which the help arrow points.
    ASSERT_TRUE(game->Visible("StartGameButton"));
    CreateGame("Meteor Mop");
    const std::shared_ptr<games> made = G::O->PlayerData->currentGame;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->game_name, "Meteor Mop");

    // Step 3: the bus brings the coder, who sits down and falls asleep wishing for coffee; step 4 follows.
    ASSERT_TRUE(PlayUntil([] { return !CardText().empty(); }, 90)) << "the coder came and slept";
    EXPECT_EQ(Desk(1).currentState, State::Sleeping);
    EXPECT_TRUE(game->Visible("EmployeeContainer/EmployeeBlock")) << "the coder's request card";
    Shot("2-asleep");
    CloseCard(3);
    CloseCard(4);

    // Feeding the coder as often as the game asks, until it is finished.
    const Vec3 beans = MarkerAt(1), milk = MarkerAt(2), beanSlot = MarkerAt(3), milkSlot = MarkerAt(4);
    const Vec3 coffee = MarkerAt(5), desk = MarkerAt(6);
    const auto publishing = Publishing;
    // In the kitchen the way runs a little before the counters, clear of the other pads.
    const auto fill = [&](Vec3 stand, Vec3 slot) {
        Walk({{PlayerAt().x, 0, 9}, {stand.x, 0, 9}, stand});
        PlayUntil([] { return Hands().actualItemsInHands == 3; }, 5);
        Walk({{stand.x, 0, 9}, {slot.x, 0, 9}, slot});
        PlayUntil([] { return Hands().actualItemsInHands == 0; }, 5);
    };
    int coffees = 0;
    bool first = true;
    while (!publishing()) {
        ASSERT_TRUE(PlayUntil([&] { return publishing() || Desk(1).currentState == State::Sleeping; }, 120));
        if (publishing()) break;
        ASSERT_EQ(Desk(1).foodID, 1) << "coffee";
        Walk({{-2.2f, 0, 6.85f}, {-2.2f, 0, 9}, {coffee.x, 0, 9}});
        // One cup from the machine's shelf, and away before it hands out a second; beans and milk to their
        // slots while it has none.
        const auto takeCup = [&](float wait) {
            Walk({{PlayerAt().x, 0, 9}, {coffee.x, 0, 9}, coffee});
            return PlayUntil([] { return !Hands().items.empty(); }, wait);
        };
        for (int trips = 0; !takeCup(1.5f); ++trips) {
            ASSERT_LT(trips, 4) << "no coffee came";
            fill(beans, beanSlot);
            if (first) Shot("3-carrying-beans");
            fill(milk, milkSlot);
            if (first) CloseCard(5, 30);
            if (takeCup(20)) break;
        }
        Walk({{coffee.x, 0, 9}, {-2.2f, 0, 9}, {-2.2f, 0, 6.85f}});
        if (first) Shot("4-coffee-in-hand");
        Walk({desk});
        game->Play(2);
        EXPECT_TRUE(Hands().items.empty()) << "the cup went to the coder";
        EXPECT_NE(Desk(1).currentState, State::Sleeping);
        ++coffees;
        if (first) {
            // Each work step's bubble flies into the game's bar, which then rises, and its label with it.
            const int code = made->code_current;
            ASSERT_TRUE(PlayUntil([] { return !FindAll<FlyToCanvas>().empty(); }, 30)) << "a work bubble";
            game->Play(0.4f);
            Shot("5-bars-filling");
            EXPECT_TRUE(PlayUntil([&] { return made->code_current > code; }, 5));
            EXPECT_EQ(G::O->mainGUI->codeText->text,
                      std::to_string(made->code_current) + "/" + std::to_string(made->code_target));
        }
        first = false;
        Walk({{-2.2f, 0, 6.85f}});
        ASSERT_LT(coffees, 20);
    }

    // The publishing window: the features, the two bars and the bug check, the reviews and the summary.
    Press(window + "Features/ContinueButton");
    Press(window + "BugResult/ContinueButton");
    ASSERT_TRUE(PlayUntil([&] { return game->Visible(window + "Reviews/First/Review"); }, 5));
    std::vector<int> ratings;
    for (const char* card : {"First", "Second"}) {
        const std::string value = Label(*game, window + "Reviews/" + card + "/Review/Card/Rating/Value");
        ratings.push_back(std::stoi(value));
    }
    Press(window + "Reviews/ContinueButton");
    Press(window + "Press/ContinueButton");
    ASSERT_TRUE(PlayUntil([&] { return game->Visible(window + "Summary"); }, 5));
    Shot("6-summary");
    const int bugs = made->bugs_found - made->bugs_fixed;
    // The mean of the two, a half to the even neighbour.
    const int sum = ratings[0] + ratings[1];
    const int average = sum / 2 + (sum % 2 == 1 && (sum / 2) % 2 == 1);
    EXPECT_EQ(made->game_rating, (ratings[0] + ratings[1]) * 5);
    EXPECT_EQ(Label(*game, window + "Summary/Bugs/Value"), std::to_string(bugs));
    const int discs = average * (made->code_target + made->art_target + made->notes_target) / (bugs + 1);
    EXPECT_EQ(Label(*game, window + "Summary/Discs/Value"),
              "<sprite name=\"Icons/Disc\"> " + std::to_string(discs));
    Press(window + "Summary/ContinueButton");
    EXPECT_EQ(made->status, 3);
    const auto orders = G::O->Metrics->GetTableData<game_cds>();
    ASSERT_EQ(orders.size(), 1u) << "discs to print";
    // One disc is in the printer already; each sells at the platform's price.
    EXPECT_EQ(orders[0]->copies_amount, discs - 1);
    const int price = orders[0]->price;
    EXPECT_EQ(price, G::O->Dictionary->GetRowData<DictTypes::Platforms>(made->platform)->disc_price);
    EXPECT_GT(price, 0);

    // Step 6 leads to the printer, whose discs lead to the truck; the sale pays the discs' price each.
    CloseCard(6);
    Walk({{-2.2f, 0, 6.85f}, {-2.2f, 0, 4}, {2.5f, 0, 4}, {2.5f, 0, 1.8f}, MarkerAt(7)});
    const bool loaded = PlayUntil([] { return Hands().actualItemsInHands == 3; }, 60);
    ASSERT_TRUE(loaded);
    const int carried = Hands().actualItemsInHands;
    const int before = Money();
    ASSERT_TRUE(PlayUntil([&] { return game->Visible("BankTruck/Marker"); }, 30)) << "the truck came";
    Walk({{0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, MarkerAt(8)});
    const bool sold = PlayUntil([] { return Hands().actualItemsInHands == 0; }, 60);
    ASSERT_TRUE(sold) << "the truck took the discs";
    game->Play(2);
    EXPECT_EQ(Money() - before, carried * price);
    CloseCard(7);

    // Step 8: the artist's desk, whose marker the card showed, paid for with the discs' coins; the next sale
    // over 300 coins tells of it.
    EXPECT_TRUE(game->Visible("Tutorial/Marker9")) << "the second desk's sign";
    while (!Desk(2).isActive) {
        if (Money() < Desk(2).realValue) {
            ASSERT_TRUE(SellDiscs(price)) << "discs for the desk";
        }
        Walk({{0.3f, 0, -2.0f}, {0.3f, 0, 0.8f}});
        WalkOnto(MarkerAt(9));
        PlayUntil([] { return Desk(2).isActive; }, 20);
        Walk({{MarkerAt(9).x, 0, 2.2f}});
    }
    EXPECT_FALSE(game->Visible("Tutorial/Marker9"));
    Shot("11-second-desk");
    // The first game's discs run out before that: a second game, made by both desks.
    while (CardText().empty() && SellDiscs(price)) {
    }
    if (CardText().empty()) {
        if (PlayerAt().z < 0.5f) Walk({{0.3f, 0, -2.0f}, {0.3f, 0, 0.8f}});
        Walk({{2.5f, 0, 1.8f}, {2.5f, 0, 4}});
        // A genre and theme new to the studio, with the features that suit them, make for good reviews.
        CreateGame("Comet Kettle", "Genre2", "Theme5", {"Feature3", "Feature9", "Feature12", "Feature15"});
        ASSERT_NE(G::O->PlayerData->currentGame, nullptr);
        FeedUntilPublished();
        Publish();
        Shot("12-second-game");
        ASSERT_EQ(G::O->Metrics->GetTableData<game_cds>().size(), 1u) << "the second game's discs";
        Walk({{-2.2f, 0, PlayerAt().z}, {-2.2f, 0, 4}, {2.5f, 0, 4}});
    }
    ASSERT_TRUE(SellUntilCard(price)) << "discs up to step 8";
    EXPECT_GE(Money(), 300);
    CloseCard(8);

    // Step 9: the help arrow leads to the staff window, where it points at the helper's hire button.
    EXPECT_TRUE(game->Visible("MainScreen/HelpArrow"));
    const std::string cards = "StaffUpgradeWindow/Panel/Body/Cards/";
    const std::string staffArrow = "StaffUpgradeWindow/Panel/HelpArrow";
    Press("MainScreen/StaffButton");
    EXPECT_FALSE(game->Visible("MainScreen/HelpArrow"));
    ASSERT_TRUE(PlayUntil([&] { return game->Visible(staffArrow); }, 1));
    Shot("12-hire-helper");
    const int hireFrom = Money();
    Press(cards + "Staff3/Description/HireButton");
    EXPECT_EQ(Money(), hireFrom - 300);
    EXPECT_FALSE(game->Visible(staffArrow));
    Press("StaffUpgradeWindow/Panel/CloseButton");
    game->Play(1.2f);
    ASSERT_TRUE(PlayUntil([] { return !FindAll<HelperController>().empty(); }, 60)) << "the helper came";
    ASSERT_TRUE(SellUntilCard(price)) << "discs up to step 9";
    CloseCard(9);

    // Step 10: back in the staff window the arrow points at the helper's speed, bought for coins.
    EXPECT_TRUE(game->Visible("MainScreen/HelpArrow"));
    while (Money() < 50) {
        ASSERT_TRUE(SellDiscs(price)) << "coins for the helper's speed";
    }
    Press("MainScreen/StaffButton");
    ASSERT_TRUE(PlayUntil([&] { return game->Visible(staffArrow); }, 1));
    Shot("13-helper-speed");
    Press(cards + "Staff3/Params/Param1/Button/Money");
    EXPECT_FALSE(game->Visible(staffArrow));
    Press("StaffUpgradeWindow/Panel/CloseButton");
    game->Play(1.2f);
    ASSERT_TRUE(SellUntilCard(price)) << "discs up to step 10";
    CloseCard(10);

    // The last step: the equipment window, whose arrow points at the printer's speed.
    EXPECT_TRUE(game->Visible("MainScreen/HelpArrow"));
    while (Money() < 100) {
        ASSERT_TRUE(SellDiscs(price)) << "coins for the printer";
    }
    const std::string printerSpeed = "EquipmentWindow/Panel/Body/Machines/Content/Machine5/Card/Rows/Speed/";
    Press("MainScreen/EquipmentButton");
    ASSERT_TRUE(PlayUntil([&] { return game->Visible("Machines/Content/HelpArrow"); }, 1));
    Shot("14-printer-speed");
    Press(printerSpeed + "MoneyButton");
    EXPECT_FALSE(game->Visible("Machines/Content/HelpArrow"));
    Press("EquipmentWindow/Panel/CloseButton");
    game->Play(1.2f);

    // The tutorial is over: the saved step is past the last card, and sales bring no more cards or arrows.
    EXPECT_EQ(G::O->Metrics->GetVariable("tutorial_step").number, 11);
    SellDiscs(price);
    game->Play(1);
    EXPECT_TRUE(CardText().empty());
    EXPECT_FALSE(game->Visible("MainScreen/HelpArrow"));
    Press("MainScreen/EquipmentButton");
    EXPECT_FALSE(game->Visible("Machines/Content/HelpArrow"));
    Shot("15-tutorial-over");
    // Nor after a restart.
    Launch();
    game->Play(3);
    EXPECT_TRUE(CardText().empty());
    EXPECT_EQ(Tutorial::tutorialStep, 11);
}

}  // namespace

// What a player bought, part-paid and stocked is where it was after the game is started again.
TEST_F(FirstGame, WhatThePlayerBoughtPaidAndStockedOutlivesARestart) {
    Launch();
    Shot("7-first-card");
    CloseCard(1);
    WalkOnto(MarkerAt(0));
    ASSERT_TRUE(PlayUntil([] { return Desk(1).isActive; }, 20));
    CloseCard(2);

    // The artist's sign, paid for as long as the coins last and left unfinished.
    const Vec3 sign = FindByName("Desk2")->FindBelow("Sign")->Position();
    const float price = Desk(2).realValue;
    WalkOnto(sign);
    // Coins fly from the player to the sign's label while it takes them.
    size_t coins = 0;
    PlayUntil(
        [&] {
            if (coins == 0 && !Desk(2).activeCoins.empty()) Shot("8-paying-sign");
            coins = std::max(coins, Desk(2).activeCoins.size());
            return false;
        },
        2);
    EXPECT_GT(coins, 0u);
    Walk({{sign.x, 0, 2.2f}});
    game->Play(0.5f);
    const float owed = Desk(2).realValue;
    EXPECT_GT(owed, 0);
    EXPECT_LT(owed, price);
    EXPECT_FALSE(Desk(2).isActive);
    const std::string label = Desk(2).price->text;

    // Beans in the machine's slot, with no milk to make coffee of them.
    const auto beansSlot = [] {
        for (ZoneSlotController* slot : FindAll<ZoneSlotController>())
            if (slot->parentItemID == 1 && slot->slotNumber == 1) return slot;
        return static_cast<ZoneSlotController*>(nullptr);
    };
    ASSERT_NE(beansSlot(), nullptr);
    Walk({{-2.2f, 0, 4}, {-2.2f, 0, 9}, {MarkerAt(1).x, 0, 9}, MarkerAt(1)});
    PlayUntil([] { return Hands().actualItemsInHands == 3; }, 5);
    Walk({{MarkerAt(1).x, 0, 9}, {MarkerAt(3).x, 0, 9}, MarkerAt(3)});
    PlayUntil([] { return Hands().items.empty(); }, 5);
    game->Play(1);
    const int stocked = beansSlot()->itemsCount;
    EXPECT_EQ(stocked, 3);
    const int money = Money();
    Shot("9-stocked");

    Launch();
    game->Play(2);
    Shot("10-after-restart");
    EXPECT_TRUE(Desk(1).isActive);
    EXPECT_FALSE(Desk(2).isActive);
    EXPECT_EQ(Desk(2).realValue, owed);
    EXPECT_EQ(Desk(2).price->text, label) << "the sign shows what is still owed";
    EXPECT_EQ(beansSlot()->itemsCount, stocked);
    EXPECT_EQ(Money(), money);
}
