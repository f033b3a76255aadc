// The tutorial played from a new save through the real office: its cards, the markers that each step
// switches on and the footprint trail, with the hooks driven by the player's own actions where the office has
// them, and by the calls that the world makes where it has not yet.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Tutorial/PathDrawer.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

namespace {

using State = PurchasePoint::TableState;

const std::string okButton = "TutorialCard/Panel/Body/OkButton";

class TutorialSteps : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // One run of the game over the test's save, up to the frame in which the office has opened.
    void Launch(bool draw = false) {
        screen.reset();
        game.reset();
        game = std::make_unique<Harness>(HarnessOptions{.scene = "Boot", .saveFolder = save.Path()});
        if (draw) screen = std::make_unique<HarnessScreen>(*game, 540, 960, HarnessScreen::OnRequest);
        for (float t = 0; t < 5 && SceneManager::Current().ActiveScene() != "Main Office"; t += 0.05f) {
            game->Play(0.05f);
        }
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    }
    void Shot(const std::string& name) {
        game->draw();
        game->SaveFrame("/tmp/tutorial-" + name + ".png");
    }

    static int SavedStep() { return static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number); }
    static void SetStep(int step) {
        G::O->Metrics->SetVariable("tutorial_step", step);
        Tutorial::tutorialStep = step;
    }
    static Tutorial& Guide() { return *FindFirst<Tutorial>(); }
    // The markers that are switched on, by number.
    static std::vector<int> Markers() {
        std::vector<int> shown;
        const auto& markers = Guide().tutorialStepObjects;
        for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
            if (markers[i]->IsActiveSelf()) shown.push_back(i);
        }
        return shown;
    }
    static Vec3 MarkerAt(int index) { return Guide().tutorialStepObjects[index]->Position(); }
    static std::vector<Vec3> Footprints() {
        std::vector<Vec3> at;
        for (const Ref<Object>& print : FindFirst<PathDrawer>()->instantiatedFootprints) {
            if (print) at.push_back(print->Position());
        }
        return at;
    }
    // The trail starts at the player's feet and its last footprint lies within a stride of the place.
    static void ExpectTrailTo(Vec3 place) {
        const std::vector<Vec3> prints = Footprints();
        ASSERT_GE(prints.size(), 2u);
        EXPECT_LT(glm::distance(Flat(prints.front()), Flat(FindByTag("Player")->Position())), 0.5f);
        EXPECT_LT(glm::distance(Flat(prints.back()), Flat(place)), 1.2f);
    }
    // The text of the newest card, or nothing while there is none. A closed card is gone a second later.
    static std::string CardText() {
        const auto cards = FindAll<TutorialPopupController>();
        return cards.empty() ? "" : cards.back()->desc->text;
    }
    static std::string StepText(int step) {
        return G::O->L10n->GetText("tutorial_step" + std::to_string(step));
    }
    void CloseCard() {
        game->Tap(okButton);
        game->Play(1.2f);
    }
    static PurchasePoint& Desk(int place) {
        return FindByName("Desk" + std::to_string(place))->Require<PurchasePoint>();
    }
    // Round the row of desks, along the front of the room, and up to the place.
    void WalkOnto(Vec3 place) {
        const Vec3 at = FindByTag("Player")->Position();
        game->WalkAlong({{at.x, 0, 2.2f}, {place.x, 0, 2.2f}, place}, 0.3f);
    }
    static void StartGame() {
        auto created = std::make_shared<MetricsTypes::games>();
        created->code_target = 10;
        created->game_icon = 1;
        G::O->Metrics->AddRowData(created);
        G::O->PlayerData->currentGame = created;
        // As the new-game window leaves it: the arrow to its button gone, and the game's block shown.
        G::O->mainGUI->DisableHelpArrow();
        G::O->mainGUI->updateBar();
    }

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
    std::unique_ptr<HarnessScreen> screen;  // after the run, so that it goes first
};

TEST_F(TutorialSteps, ANewSaveShowsTheFirstCardASecondAfterTheOfficeOpensWithTheFirstDeskMarked) {
    Launch(true);
    game->Play(0.9f);
    EXPECT_EQ(CardText(), "");
    EXPECT_EQ(SavedStep(), 1);
    game->Play(0.4f);
    EXPECT_EQ(CardText(), StepText(1));
    EXPECT_EQ(Markers(), std::vector<int>{0});
    EXPECT_TRUE(Footprints().empty());
    EXPECT_EQ(SavedStep(), 2);
    EXPECT_EQ(Tutorial::tutorialStep, 2);
    // The ring of marker 0 is round the sign of the coder's desk.
    const Vec3 sign = FindByName("Desk1")->FindBelow("Sign")->Position();
    EXPECT_LT(glm::distance(Flat(MarkerAt(0)), Flat(sign)), 0.05f);
    game->Play(0.5f);
    Shot("first-card");
}

// The player's own actions lead from the first desk to the coder's first coffee: each step's card, and the
// markers and trail that the step and its hooks switch on.
TEST_F(TutorialSteps, TheFirstLoopFromBuyingTheDeskToServingTheFirstCoffee) {
    Launch(true);
    game->Play(1.5f);
    CloseCard();

    // Step 2: buying the coder's desk, whose parts drop into place.
    Object& table = *FindByName("Desk1")->FindBelow("Table");
    const Vec3 resting = table.Position();
    WalkOnto(MarkerAt(0));
    float highest = 0;
    for (float t = 0; t < 8 && CardText().empty(); t += 0.05f) {
        game->Play(0.05f);
        if (table.IsActive()) highest = std::max(highest, table.Position().y - resting.y);
    }
    EXPECT_EQ(CardText(), StepText(2));
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(SavedStep(), 3);
    EXPECT_GT(highest, 5) << "the desk came down from above";
    game->Play(3);
    EXPECT_EQ(table.Position(), resting);
    CloseCard();
    EXPECT_TRUE(game->Visible("HelpArrow")) << "on the new-game button";

    // Step 3: the worker sits down to a game in development, and falls asleep wishing for coffee.
    StartGame();
    for (float t = 0; t < 60 && CardText().empty(); t += 0.1f) game->Play(0.1f);
    EXPECT_EQ(CardText(), StepText(3));
    EXPECT_EQ(Desk(1).currentState, State::Sleeping);
    EXPECT_EQ(Desk(1).foodID, 1);
    EXPECT_EQ(SavedStep(), 4);

    // Closing it shows step 4 at once, with the beans' stand marked and the trail to it.
    game->Tap(okButton);
    game->Play(0.5f);
    EXPECT_EQ(CardText(), StepText(4));
    game->Play(0.8f);
    EXPECT_EQ(Markers(), std::vector<int>{1});
    ExpectTrailTo(MarkerAt(1));
    EXPECT_EQ(SavedStep(), 5);
    CloseCard();

    // Step 5's hooks: the beans lead to their slot, then to the milk, whose slot ends the trail.
    const auto walk = [&](const std::vector<Vec3>& route) { game->WalkAlong(route, 0.25f); };
    walk({{-2.2f, 0, 6.85f}, {-2.2f, 0, 4}, {2.5f, 0, 4}});
    Shot("marker-trail");
    walk({{3.5f, 0, 4}, {3.5f, 0, 10.4f}, MarkerAt(1)});
    game->Play(1);
    EXPECT_EQ(Markers(), std::vector<int>{3});
    ExpectTrailTo(MarkerAt(3));
    walk({MarkerAt(3)});
    game->Play(2);
    EXPECT_EQ(Markers(), std::vector<int>{2});
    ExpectTrailTo(MarkerAt(2));
    walk({MarkerAt(2)});
    game->Play(1);
    EXPECT_EQ(Markers(), std::vector<int>{4});
    walk({MarkerAt(4)});
    game->Play(2);
    EXPECT_TRUE(Footprints().empty());

    // The machine's first coffee shows step 5 with the coffee marked.
    for (float t = 0; t < 30 && CardText().empty(); t += 0.1f) game->Play(0.1f);
    EXPECT_EQ(CardText(), StepText(5));
    EXPECT_EQ(Markers(), std::vector<int>{5});
    EXPECT_EQ(SavedStep(), 6);
    CloseCard();

    // Step 6's hooks: the coffee in hand leads to the sleeping coder, and serving it clears the way.
    walk({MarkerAt(5)});
    game->Play(1);
    EXPECT_EQ(Markers(), std::vector<int>{6});
    ExpectTrailTo(MarkerAt(6));
    walk({{MarkerAt(5).x, 0, 10}, {-2.2f, 0, 10}, {-2.2f, 0, 6.85f}, MarkerAt(6)});
    game->Play(2);
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(Footprints().empty());
    game->Play(1);
    EXPECT_EQ(Desk(1).currentState, State::Working);
}

// The fault this guards against: a game created while the newly seated coder was getting up to rest called
// it straight back to work without the card of step 3, and the tutorial stalled there for good. The game
// comes that many seconds after the coder got up: early, its walking copy sits down again; late, the desk
// calls it straight back.
class GameWhileGettingUp : public TutorialSteps, public testing::WithParamInterface<float> {};

TEST_P(GameWhileGettingUp, StillShowsStepThree) {
    Launch();
    game->Play(1.5f);
    CloseCard();
    WalkOnto(MarkerAt(0));
    for (float t = 0; t < 8 && CardText().empty(); t += 0.05f) game->Play(0.05f);
    ASSERT_EQ(CardText(), StepText(2));
    CloseCard();
    // The bus brings the coder, who finds no game to make and gets up to rest.
    for (float t = 0; t < 60 && Desk(1).currentState != State::Resting; t += 1.0f / 60) game->Step(1.0f / 60);
    ASSERT_EQ(Desk(1).currentState, State::Resting);
    game->Play(GetParam());
    // As the new-game window creates a game.
    StartGame();
    WorkerController::CallToArms();
    for (float t = 0; t < 10 && CardText().empty(); t += 0.1f) game->Play(0.1f);
    EXPECT_EQ(CardText(), StepText(3));
    EXPECT_EQ(Desk(1).currentState, State::Sleeping);
    EXPECT_EQ(Desk(1).foodID, 1);
    EXPECT_EQ(SavedStep(), 4);
}

INSTANTIATE_TEST_SUITE_P(Delays, GameWhileGettingUp, testing::Values(0.1f, 0.6f, 0.9f, 3.0f));

// The first card closed, the player stands at the start.
class TutorialLater : public TutorialSteps {
protected:
    void SetUp() override {
        Launch();
        game->Play(1.5f);
        CloseCard();
    }
    void Give(int coins) { G::O->PlayerData->changeBalance(coins); }
    static void BuySecondDesk() {
        auto bought = std::make_shared<MetricsTypes::workers>();
        bought->id = 2;
        bought->status = 1;
        bought->worker_dict_id = 2;
        G::O->Metrics->AddRowData(bought);
    }
};

TEST_F(TutorialLater, QuittingWithTheCardOfStepThreeOpenShowsStepFourAtTheNextStart) {
    SetStep(3);
    Tutorial::ShowTutorialStep(false);  // as the seated worker does
    game->Play(0.5f);
    ASSERT_EQ(CardText(), StepText(3));
    EXPECT_EQ(SavedStep(), 4);

    Launch();  // the card was never closed
    game->Play(0.9f);
    EXPECT_EQ(CardText(), "");
    game->Play(0.4f);
    EXPECT_EQ(CardText(), StepText(4));
    EXPECT_EQ(Markers(), std::vector<int>{1});
    ExpectTrailTo(MarkerAt(1));
    EXPECT_EQ(SavedStep(), 5);

    // Any later step waits for its event, with no marker and no trail.
    Launch();
    game->Play(3);
    EXPECT_EQ(CardText(), "");
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(Footprints().empty());
    EXPECT_EQ(SavedStep(), 5);
}

// The steps that the publishing window and the bank truck show, as they call for them.
TEST_F(TutorialLater, PublishingAndTheFirstSaleLeadToThePrinterAndThenToTheSecondDesk) {
    struct Case {
        int step;
        bool secondDeskBought;
        std::vector<int> markers;
    };
    for (const Case& c : std::vector<Case>{{6, false, {7}}, {7, false, {9}}, {7, true, {}}}) {
        SCOPED_TRACE(c.step);
        Tutorial::ClearMarkers();
        Tutorial::ClearSteps();
        if (c.secondDeskBought) BuySecondDesk();
        SetStep(c.step);
        Tutorial::ShowTutorialStep(false);
        game->Play(0.5f);
        EXPECT_EQ(CardText(), StepText(c.step));
        EXPECT_EQ(Markers(), c.markers);
        if (c.markers.empty()) {
            EXPECT_TRUE(Footprints().empty());
        } else {
            ExpectTrailTo(MarkerAt(c.markers.front()));
        }
        EXPECT_EQ(SavedStep(), c.step + 1);
        CloseCard();
    }
    // The printer's marker stands on the place before its shelf, and the second desk's round its sign.
    EXPECT_LT(glm::distance(Flat(MarkerAt(7)), Flat(game->Find("Printer/Pad")->Position())), 0.05f);
    EXPECT_LT(glm::distance(Flat(MarkerAt(9)), Flat(FindByName("Desk2")->FindBelow("Sign")->Position())),
              0.05f);
}

TEST_F(TutorialLater, TheFirstDiscsLeadToTheTruckAndTheirSaleToTheSecondDesk) {
    SetStep(7);  // as publishing the first game leaves it
    Tutorial::ClearMarkers();
    auto order = std::make_shared<MetricsTypes::game_cds>();
    order->copies_amount = 3;
    order->price = 40;
    order->image = "SpacePests";
    G::O->Metrics->AddRowData(order);
    PrinterController& printer = *FindFirst<PrinterController>();
    printer.PrintCurrentCDS();
    game->Play(3 * printer.speed + 0.5f);

    PlayerController& hands = *FindFirst<PlayerController>();
    game->WalkAlong({{2.5f, 0, 1.8f}, MarkerAt(7)}, 0.15f);
    for (float t = 0; t < 3 && hands.actualItemsInHands == 0; t += 0.05f) game->Play(0.05f);
    EXPECT_EQ(Markers(), std::vector<int>{8});
    ExpectTrailTo(MarkerAt(8));
    for (float t = 0; t < 3 && hands.actualItemsInHands < 3; t += 0.05f) game->Play(0.05f);

    // The truck's place to stand once it is at its bay; the first disc sold shows step 7.
    game->WalkAlong({{0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, MarkerAt(8)}, 0.15f);
    for (float t = 0; t < 15 && CardText().empty(); t += 0.05f) game->Play(0.05f);
    const Vec3 truckStand = game->Find("BankTruck/Marker")->Position();
    EXPECT_EQ(CardText(), StepText(7));
    EXPECT_LT(glm::distance(Flat(MarkerAt(8)), Flat(truckStand)), 0.05f)
        << "the marker was where the truck stops";
    EXPECT_EQ(Markers(), std::vector<int>{9});
    EXPECT_EQ(SavedStep(), 8);
    game->Play(3);
    EXPECT_EQ(hands.actualItemsInHands, 0);
    EXPECT_EQ(Markers(), std::vector<int>{9}) << "the later discs leave the way to the second desk";
    EXPECT_FALSE(Footprints().empty());
}

TEST_F(TutorialLater, BuyingTheSecondDeskAtStepEightClearsTheWayToIt) {
    // The coder's desk is bought, which offers the artist's.
    G::O->Metrics->SetVariable("sotry_stage", 1);
    PurchasePoint::UpdateSotryIndex();
    SetStep(8);
    Tutorial::EnableDisalbeSpecificMarkerStatic(9, true);
    Tutorial::ShowSteps(9);
    Give(1000);
    WalkOnto(MarkerAt(9));
    for (float t = 0; t < 10 && !Markers().empty(); t += 0.1f) game->Play(0.1f);
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(Footprints().empty());
    EXPECT_EQ(CardText(), "");
    EXPECT_EQ(SavedStep(), 8) << "step 8 comes with a later sale";
}

// The help arrow of the last steps points at the staff and the equipment buttons, and the windows that those
// open take it away.
TEST_F(TutorialLater, TheArrowOfTheEquipmentStepGoesWhenTheEquipmentWindowOpens) {
    const auto arrowNear = [&](const std::string& button) {
        const Vec3 arrow = game->Find("HelpArrow")->Position();
        return glm::distance(Vec2(arrow), Vec2(game->Find(button)->Position())) < 120;
    };
    SetStep(10);
    Tutorial::ShowTutorialStep(false);
    game->Play(0.5f);
    EXPECT_EQ(CardText(), StepText(10));
    CloseCard();
    ASSERT_TRUE(game->Visible("HelpArrow"));
    EXPECT_TRUE(arrowNear("EquipmentButton"));
    EXPECT_EQ(SavedStep(), 11);

    // The main screen's arrow goes; inside the window the printer's speed row points on with its own.
    game->Tap("EquipmentButton");
    game->Play(0.5f);
    EXPECT_FALSE(game->Visible("MainScreen/HelpArrow"));
    game->Play(5);
    EXPECT_FALSE(game->Visible("MainScreen/HelpArrow")) << "for good";
}

TEST_F(TutorialLater, TheFirstWishForTomatoJuiceLeadsToTheTomatoesThenToTheBlender) {
    SetStep(11);  // the numbered steps are over; the hint comes all the same
    Tutorial::ClearMarkers();
    WalkOnto(MarkerAt(0));
    for (float t = 0; t < 10 && !Desk(1).isActive; t += 0.1f) game->Play(0.1f);
    ASSERT_TRUE(Desk(1).isActive);
    DispenserController* tomatoes = nullptr;
    for (DispenserController* stand : FindAll<DispenserController>()) {
        if (stand->dispenserItemID == 6) tomatoes = stand;
    }
    ASSERT_NE(tomatoes, nullptr);
    const Vec3 standPad = tomatoes->Owner().ToWorld({0, 0, 0.85f});

    Desk(1).ChangeStatus(State::Sleeping, 2);  // as the need roll does
    game->Play(0.1f);
    EXPECT_EQ(CardText(), "") << "a moment later";
    game->Play(0.5f);
    EXPECT_EQ(CardText(), StepText(11));
    EXPECT_EQ(SavedStep(), 11);
    ExpectTrailTo(standPad);
    CloseCard();

    game->WalkAlong({{-2.2f, 0, 6.85f}, {-2.2f, 0, 4}, {3.5f, 0, 4}, {3.5f, 0, standPad.z}, standPad}, 0.25f);
    game->Play(1);
    EXPECT_EQ(G::O->Metrics->GetVariable("first_time_tomato_juice").number, 2);
    EXPECT_EQ(Markers(), std::vector<int>{10});
    ExpectTrailTo(FindByName("TutorialPathTarget")->Position());
    EXPECT_LT(glm::distance(Flat(MarkerAt(10)), Flat(FindByName("TutorialPathTarget")->Position())), 0.05f);

    game->WalkAlong({MarkerAt(10)}, 0.25f);
    game->Play(2);
    EXPECT_EQ(G::O->Metrics->GetVariable("first_time_tomato_juice").number, 3);
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(Footprints().empty());

    // A later wish for the juice shows nothing.
    Desk(1).ChangeStatus(State::Working, 0);
    Desk(1).ChangeStatus(State::Sleeping, 2);
    game->Play(1.5f);
    EXPECT_EQ(CardText(), "");
}

TEST_F(TutorialLater, TheTrailLaysAFootprintEverySeventyHundredthsAlongTheWayAndLiesFlat) {
    Object& player = *FindByTag("Player");
    Object& ahead = Object::Create("Ahead");
    ahead.SetPosition(player.Position() + Vec3(2, 0, 0));
    Tutorial::ShowSteps(ahead);
    const std::vector<Vec3> prints = Footprints();
    ASSERT_EQ(prints.size(), 3u);
    for (size_t i = 0; i < prints.size(); ++i) {
        EXPECT_NEAR(glm::distance(prints[i], prints[0]), 0.7f * static_cast<float>(i), 0.01f);
    }
    const Object& first = *FindFirst<PathDrawer>()->instantiatedFootprints.front();
    EXPECT_NEAR(first.Forward().y, -1, 0.01f) << "face up on the floor";
    EXPECT_NEAR(first.Up().x, 1, 0.01f) << "toes along the way";

    // A place with no way to it leaves the trail as it was; clearing takes it away.
    Object& nowhere = Object::Create("Nowhere");
    nowhere.SetPosition({0, 0, -300});
    Tutorial::ShowSteps(nowhere);
    EXPECT_EQ(Footprints().size(), 3u);
    const std::vector<Ref<Object>> laid = FindFirst<PathDrawer>()->instantiatedFootprints;
    Tutorial::ClearSteps();
    game->Play(0.1f);
    EXPECT_TRUE(Footprints().empty());
    for (const Ref<Object>& print : laid) EXPECT_FALSE(print) << "destroyed";
}

}  // namespace
