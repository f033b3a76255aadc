// The studio's first game played from a new save as a player plays it: only the joystick, taps and typing,
// with the tutorial's markers showing the way. Then a restart over a save that a player has changed.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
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
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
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
    // Where the tutorial's marker of that number stands, shown or not: the places a player learns.
    static Vec3 MarkerAt(int index) { return FindFirst<Tutorial>()->tutorialStepObjects[index]->Position(); }
    static PurchasePoint& Desk(int place) {
        return FindByName("Desk" + std::to_string(place))->Require<PurchasePoint>();
    }
    static ItemCarrier& Hands() { return *FindFirst<PlayerController>(); }
    static int Money() { return G::O->PlayerData->money; }
    static Vec3 PlayerAt() { return FindByTag("Player")->Position(); }
    void Walk(const std::vector<Vec3>& route) { game->WalkAlong(route, 0.25f); }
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
    static std::string Label(Harness& on, const std::string& path) {
        return on.Find(path)->Require<Text>().text;
    }

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
    std::unique_ptr<HarnessScreen> screen;
};

TEST_F(FirstGame, FromANewSaveToTheFirstPayForDiscs) {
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
    game->Tap("StartGameButton");
    game->Play(1);
    for (const char* choice : {"Computer", "Model1"}) {
        game->Tap(choice);
        game->Play(1.1f);
    }
    for (const char* row : {"Genre1", "Theme1"}) {
        game->Tap(row);
        game->Play(0.6f);
        game->Tap("ConfirmButton");
        game->Play(1.6f);
    }
    game->Tap("NextButton");
    game->Play(1.1f);
    game->Tap("GameName");
    game->Play(0.1f);
    game->Type("Meteor Mop");
    game->Play(0.2f);
    game->Tap("CreateGameButton");
    game->Play(1.5f);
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
    const auto publishing = [] { return !FindAll<PublishingController>().empty(); };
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
