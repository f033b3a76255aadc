// The main screen and the windows over it, played from the start of the game as a player meets them.

#include <tuple>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/EmployeeBlockItem.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

namespace {

using MetricsTypes::worker_requests;

// Starts the whole game anew for each test and leaves it in the office with no window open. The
// helpers reach the live objects through the globals, so they hold only while the game is running.
class MainScreen : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // The constructor runs before every test. The first tutorial card has to be closed here,
    // because an open card takes the taps meant for the screen.
    MainScreen() {
        game.Play(2.5f);
        EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        CloseFirstTutorialCard(game);
    }

    static MainGUI& Screen() { return *G::O->mainGUI; }
    static PopupGUI& Host() { return *G::O->popupGUI; }
    static DataManager& Metrics() { return *G::O->Metrics; }
    static std::vector<TutorialPopupController*> Cards() { return FindAll<TutorialPopupController>(); }
    std::string MoneyShown() const { return game.Find("MoneyBar/Value")->Require<Text>().text; }
    // The game's device clock and not the system's, so deadlines made from it agree with what the
    // screen counts down.
    static int Now() { return static_cast<int>(World::Current().devices.unixTime()); }
    // The desk serves as the row's id and as the worker's. The deadline is a time in seconds
    // written as text, or "-1" for a request without a limit. This only stores the row: the cards
    // change when UpdateEmployeeBlock is called.
    static void AddRequest(int desk, const std::string& deadline, const std::string& reason) {
        auto row = std::make_shared<worker_requests>();
        row->id = desk;
        row->worker_id = desk;
        row->deadline = deadline;
        row->reason = reason;
        Metrics().AddRowData(row);
    }
    // The children's order is the order of the cards, which the deadline test relies on.
    static std::vector<Object*> CardObjects() { return Screen().employeeContainer->Children(); }

    Harness game{{.scene = "Boot"}};
};

TEST_F(MainScreen, TheBalanceIsWrittenInGroupsOfThreeDigits) {
    EXPECT_EQ(MoneyShown(), "1,700");
    for (const auto& [balance, shown] : std::vector<std::pair<int, std::string>>{
             {1234567, "1,234,567"}, {1000, "1,000"}, {999, "999"}, {0, "0"}, {-45210, "-45,210"}}) {
        // changeBalance takes a difference, not a new balance: going from 1,700 to 1,234,567 adds
        // 1,232,867.
        G::O->PlayerData->changeBalance(balance - G::O->PlayerData->money);
        game.Play(0.1f);
        EXPECT_EQ(MoneyShown(), shown);
    }
}

TEST_F(MainScreen, AnUnaffordablePurchaseShakesTheBalanceAndBuzzes) {
    const Vec3 rest = game.Find("MoneyBar")->LocalPosition();
    Screen().NoMoneyAnim();
    float widest = 0;
    // The bar swings to and fro, so a single reading could catch it near its rest. The widest
    // offset over 20 frames, a third of a second, is kept instead.
    for (int frame = 0; frame < 20; ++frame) {
        game.Step(1.0f / 60);
        widest = std::max(widest, std::abs(game.Find("MoneyBar")->LocalPosition().x - rest.x));
    }
    EXPECT_EQ(game.devices.vibrations, 1);
    EXPECT_GT(widest, 10);
    game.Play(0.6f);
    EXPECT_NEAR(game.Find("MoneyBar")->LocalPosition().x, rest.x, 0.01f) << "back in place";
}

TEST_F(MainScreen, TheTutorialCardShowsItsStepPausesTheCalendarAndClosesOnItsButton) {
    // Set before the card is opened, as the description checked below is the one of this step.
    Metrics().SetVariable("tutorial_step", 2);
    Host().TutorialStepPopup(0);
    game.Play(0.5f);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(game.Visible("Dimmer"));
    EXPECT_TRUE(G::O->Kronos->gamePaused);
    EXPECT_NE(game.Find("TutorialCard/Panel/Body/Description")->Require<Text>().text.find("New game"),
              std::string::npos);
    EXPECT_FALSE(game.Visible("TutorialCard/Panel/Body/TextField"));

    game.Tap("TutorialCard/Panel/Body/OkButton");
    // Closing goes in stages. Within half a second the calendar runs and the dimmer is off, but
    // the card object itself is removed only later.
    game.Play(0.5f);
    EXPECT_FALSE(G::O->Kronos->gamePaused);
    EXPECT_FALSE(game.Visible("Dimmer"));
    game.Play(1);
    EXPECT_TRUE(Cards().empty()) << "gone a second after it closed";
}

TEST_F(MainScreen, ACustomCardShowsTheTextOfItsOwnStep) {
    // The saved tutorial_step is left alone here, so the text has to follow from the step passed
    // in.
    Host().TutorialStepPopup(11);
    game.Play(0.5f);
    EXPECT_NE(game.Find("TutorialCard/Panel/Body/Description")->Require<Text>().text.find("tomato"),
              std::string::npos);
}

TEST_F(MainScreen, AnOpenWindowTakesThePressesMeantForTheScreenBeneathUntilItCloses) {
    Host().TutorialStepPopup(0);
    game.Play(0.5f);
    // Tap throws when something else would take the press at that place, which is how the test
    // sees that the card covers the buttons.
    EXPECT_THROW(game.Tap("StaffButton"), HarnessError);
    EXPECT_THROW(game.Tap("StoreButton"), HarnessError);

    // Closing, it lets the presses through at once, while it and the dimmer still fade away.
    Cards().front()->HideWithDimmer();
    // Short enough that the fade is still running: the card still exists and the dimmer is
    // visible, yet neither may hold back the tap that follows.
    game.Play(0.05f);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(game.Visible("Dimmer"));
    EXPECT_NO_THROW(game.Tap("StaffButton"));
}

// A quick second tap on what opened a card lands on the card, not on the opener beneath it.
TEST_F(MainScreen, TwoTapsInARowOpenOneWindow) {
    Object& store = *game.Find("StoreButton");
    auto& opener = store.Require<ButtonAdvanced>();
    opener.onClickAction.Listen([] { G::O->popupGUI->TutorialStepPopup(1); });
    // Taken once, as a point and not a name: TapAt presses whatever lies there at that moment,
    // where Tap would throw for a covered button.
    const Vec2 point = store.Rectangle()->WorldRect().Center();
    game.TapAt(point);
    // Long enough for the button's delayed action to open the card before the second tap.
    game.Play(0.4f);
    game.TapAt(point);
    game.Play(1.5f);
    EXPECT_EQ(Cards().size(), 1u);
}

// Counted from the first tap: nothing at 0.1 s, the action by 0.25 s, a second tap at 0.25 s that
// is ignored, and a third at 1.25 s, past the lock, that acts again.
TEST_F(MainScreen, TheStandardButtonActsAMomentAfterTheReleaseAndOnceASecond) {
    auto& button = game.Find("StaffButton")->Require<ButtonAdvanced>();
    int acted = 0;
    // Only counted: the staff window that it opens would cover the button.
    button.onClickAction.Clear();
    button.onClickAction.Listen([&] { ++acted; });
    // Closing the first card may have played sounds already, so only the increase is compared.
    const size_t soundsBefore = game.devices.sounds.played.size();
    game.Tap("StaffButton");
    game.Play(0.1f);
    EXPECT_EQ(acted, 0) << "the tap animation first";
    ASSERT_EQ(game.devices.sounds.played.size(), soundsBefore + 1);
    EXPECT_EQ(game.devices.sounds.played.back().clip, "button");
    game.Play(0.15f);
    EXPECT_EQ(acted, 1);
    game.Tap("StaffButton");
    game.Play(0.5f);
    EXPECT_EQ(acted, 1) << "locked for a second";
    game.Play(0.5f);
    game.Tap("StaffButton");
    game.Play(0.3f);
    EXPECT_EQ(acted, 2);
}

TEST_F(MainScreen, RequestCardsComeInDeadlineOrderAndGoWhenTheirTimeRunsOut) {
    // Added out of order on purpose of the check: the request without a limit must come first, the
    // one due in three seconds second, and the overdue one not at all.
    AddRequest(2, "-1", "ToiletRoll");
    AddRequest(1, std::to_string(Now() + 3), "Coffee");
    AddRequest(3, std::to_string(Now() - 5), "Fire");  // long overdue
    Screen().UpdateEmployeeBlock();
    game.Play(0.1f);
    std::vector<Object*> cards = CardObjects();
    ASSERT_EQ(cards.size(), 2u);
    // Begins as true, so that only the lookup itself can turn it to false.
    bool exists = true;
    Metrics().GetRowData<worker_requests>(3, exists);
    EXPECT_FALSE(exists) << "an overdue request is dropped";
    EmployeeBlockItem& timed = cards[1]->Require<EmployeeBlockItem>();
    EmployeeBlockItem& calm = cards[0]->Require<EmployeeBlockItem>();
    EXPECT_TRUE(calm.isStatic);
    const auto shows = [](Object* card, const std::string& part) { return card->Child(part).IsActive(); };
    EXPECT_TRUE(shows(cards[0], "Card/TimerUnlimited") && !shows(cards[0], "Card/TimerLimited"));
    EXPECT_TRUE(shows(cards[0], "Card/Need/Reasons/ToiletRoll"));
    EXPECT_FALSE(shows(cards[0], "Card/Need/Reasons/Coffee"));
    EXPECT_TRUE(shows(cards[1], "Card/Need/Reasons/Coffee") && shows(cards[1], "Card/TimerLimited"));
    // A tenth of a second has been played, so a little under three seconds remain and the whole
    // seconds show as 2.
    EXPECT_EQ(timed.timerText->text, "00:02");
    // The list leaves 500 at its bottom while there are cards, and 130 once the last has gone.
    EXPECT_EQ(Screen().newGameButtonContainer->options.padding.bottom, 500);

    // Asked again with nothing changed, the screen keeps its cards.
    Screen().UpdateEmployeeBlock();
    game.Play(0.1f);
    // Compares the objects' addresses: cards rebuilt with the same content would fail. It also
    // means that the references taken above are still good.
    EXPECT_EQ(CardObjects(), cards);

    // The timed card runs out, and the request goes at the first rebuild two seconds past its deadline.
    game.Play(2.5f);
    EXPECT_EQ(timed.timerText->text, "00:00");
    // About 5.7 seconds have now passed since the requests were added, which is 2.7 past the
    // deadline and so beyond the two seconds of grace.
    game.Play(3);
    // The request without a limit never runs out by itself, so it is deleted to leave the block
    // empty.
    Metrics().DeleteRowData<worker_requests>(2);
    Screen().UpdateEmployeeBlock();
    game.Play(0.1f);
    EXPECT_TRUE(CardObjects().empty());
    Metrics().GetRowData<worker_requests>(1, exists);
    EXPECT_FALSE(exists);
    EXPECT_EQ(Screen().newGameButtonContainer->options.padding.bottom, 130);
}

TEST_F(MainScreen, TheGameBlockShowsTheBarsOfItsTargetsAndThePipsOfItsBugsAndNotes) {
    auto development = std::make_shared<MetricsTypes::games>();
    development->status = 1;
    development->game_name = "Tofu Racer";
    development->game_icon = 1;
    development->code_current = 3;
    development->code_target = 10;
    development->art_target = 10;
    development->script_current = 1;
    development->script_target = 4;
    development->bugs_found = 5;
    development->bugs_fixed = 2;
    development->notes_target = 3;
    development->notes_current = 1;
    Metrics().AddRowData(development);
    // The table row alone doesn't make it the game in progress. The player record must point to it
    // before updateBar reads its figures.
    G::O->PlayerData->currentGame = development;
    Screen().updateBar();
    game.Play(0.1f);
    EXPECT_TRUE(game.Visible("ActiveGameBlock"));
    EXPECT_FALSE(game.Visible("NewGameBlock"));
    EXPECT_EQ(Screen().gameNameText->text, "Tofu Racer");
    EXPECT_EQ(Screen().codeText->text, "3/10");
    // The fill runs from 0.095 to 1, so 3 of 10 gives 0.095 + 0.3 * 0.905 = 0.3665. Art, at 0 of
    // 10, stays at the 0.095 itself.
    EXPECT_NEAR(Screen().codeFill->fillAmount, 0.3665f, 1e-4f);
    EXPECT_NEAR(Screen().graphicsFill->fillAmount, 0.095f, 1e-4f) << "a started bar never looks empty";
    // The script's 1 of 4, taken as it is. With the bars' lower end it would be 0.32125.
    EXPECT_NEAR(Screen().gameIconFill->fillAmount, 0.25f, 1e-4f);
    EXPECT_TRUE(game.Visible("CodeBar") && game.Visible("ArtBar"));
    // The row sets no target for 3D art or for the server.
    EXPECT_FALSE(game.Visible("Art3DBar") || game.Visible("ServerBar")) << "no target, no bar";

    // A pip for each bug found, with a tick once fixed, and one for each note wanted, lit once written.
    const auto pip = [&](const std::string& row, int index) {
        return "ActiveGameBlock/Pips/" + row + "/Pip" + std::to_string(index);
    };
    const auto sprite = [&](const std::string& path) { return game.Find(path)->Require<Image>().sprite; };
    // Five found and two fixed: all five pips show, and only the first two have the tick and the
    // shield.
    for (int bug = 1; bug <= 5; ++bug) {
        SCOPED_TRACE(bug);
        const bool fixed = bug <= 2;
        EXPECT_TRUE(game.Visible(pip("Bugs", bug)));
        EXPECT_EQ(game.Visible(pip("Bugs", bug) + "/Tick"), fixed);
        EXPECT_EQ(sprite(pip("Bugs", bug)), fixed ? "Icons/Shield" : "Icons/Bug");
    }
    // Runs past the target of 3 to see that pips 4 and 5 stay hidden.
    for (int note = 1; note <= 5; ++note) {
        SCOPED_TRACE(note);
        EXPECT_EQ(game.Visible(pip("Notes", note)), note <= 3) << "one for each note wanted";
        if (note <= 3) {
            EXPECT_EQ(sprite(pip("Notes", note)), note == 1 ? "Icons/NoteOn" : "Icons/NoteOff");
        }
    }

    // The tester's next fix and the next note light the next pips.
    G::O->PlayerData->changeGameBugsValue(1);
    // updateBar isn't called this time: the change of the player's game has to refresh the pips by
    // itself.
    G::O->PlayerData->changeGameNotesValue(1);
    game.Play(0.1f);
    EXPECT_TRUE(game.Visible(pip("Bugs", 3) + "/Tick"));
    EXPECT_EQ(sprite(pip("Notes", 2)), "Icons/NoteOn");
}

TEST_F(MainScreen, TheHelpArrowPointsAtTheButtonOfTheStep) {
    for (const auto& [step, target] :
         std::vector<std::pair<int, std::string>>{{9, "StaffButton"}, {11, "EquipmentButton"}}) {
        Metrics().SetVariable("tutorial_step", step);
        Screen().EnableHelpArrow();
        game.Play(0.1f);
        ASSERT_TRUE(game.Visible("HelpArrow"));
        // The arrow's position must lie on the button's upper right corner, to within one unit on
        // both axes.
        const Rect aim = game.Find(target)->Rectangle()->WorldRect();
        const Vec2 tip = Vec2(game.Find("HelpArrow")->Position());
        EXPECT_NEAR(tip.x, aim.max.x, 1) << step;
        EXPECT_NEAR(tip.y, aim.max.y, 1) << step;
    }
    Screen().DisableHelpArrow();
    EXPECT_FALSE(game.Visible("HelpArrow"));
    // Closing the card of a step that leads to a button shows the way to it.
    Metrics().SetVariable("tutorial_step", 3);
    Host().TutorialStepPopup(2);
    game.Play(0.5f);
    game.Tap("TutorialCard/Panel/Body/OkButton");
    game.Play(0.3f);
    EXPECT_TRUE(game.Visible("HelpArrow"));
    EXPECT_NEAR(game.Find("HelpArrow")->Position().x,
                game.Find("StartGameButton")->Rectangle()->WorldRect().max.x, 1);
    Screen().DisableHelpArrow();
    // A step without a button of its own. The arrow was switched off just before, so enabling it
    // here must leave it hidden.
    Metrics().SetVariable("tutorial_step", 5);
    Screen().EnableHelpArrow();
    EXPECT_FALSE(game.Visible("HelpArrow")) << "nothing to point at";
}

TEST_F(MainScreen, TheFreeCoinsBadgeShowsAnHourAfterTheLastClaim) {
    EXPECT_FALSE(game.Visible("FreeCoinsBadge")) << "a new player has just been given the first";
    // Exactly an hour ago already counts as an hour.
    Metrics().SetVariable("free_coins_time", std::to_string(Now() - 3600));
    Screen().UpdateFreeButton();
    EXPECT_TRUE(game.Visible("FreeCoinsBadge"));
    // Two seconds short of the hour. The badge is still missing after 1.1 seconds and there after
    // 2.1, without another call to UpdateFreeButton, so the screen keeps looking at the time
    // itself.
    Metrics().SetVariable("free_coins_time", std::to_string(Now() - 3598));
    Screen().UpdateFreeButton();
    EXPECT_FALSE(game.Visible("FreeCoinsBadge"));
    game.Play(1.1f);
    EXPECT_FALSE(game.Visible("FreeCoinsBadge"));
    game.Play(1);
    EXPECT_TRUE(game.Visible("FreeCoinsBadge"));
}

TEST_F(MainScreen, ACardClosedForTheTutorialLeavesTheCalendarPaused) {
    Host().TutorialStepPopup(0);
    game.Play(0.5f);
    // Unlike HideWithDimmer, this takes away the card alone. The dimmer and the calendar's pause
    // stay as they were, even after the card object has gone.
    Cards().front()->HideTutorial();
    game.Play(0.5f);
    EXPECT_TRUE(G::O->Kronos->gamePaused);
    EXPECT_TRUE(game.Visible("Dimmer")) << "only the dimmer's own hide switches it off";
    game.Play(1);
    EXPECT_TRUE(Cards().empty());
}

TEST(Popup, EachWayOfOpeningPlaysItsOwnStatesAndAnUnknownOneTheFullScreens) {
    using Type = PopupController::PopupAnimationType;
    // The numbers are cast to the enumeration below. 7 has no states of its own and must fall back
    // to those of 0, so that an unexpected value still opens and closes a window.
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {0, "WindowFullscreenShow", "WindowFullscreenHide"},
        {1, "WindowAlterShow", "WindowAlterHide"},
        {2, "WindowSmallShow", "WindowSmallHide"},
        {3, "WindowFullscreenShowCenter", "WindowFullscreenHideCenter"},
        {4, "WindowFadeIn", "WindowFadeOut"},
        {7, "WindowFullscreenShow", "WindowFullscreenHide"},
    };
    for (const auto& [type, show, hide] : cases) {
        EXPECT_EQ(PopupController::ShowState(static_cast<Type>(type)), show) << type;
        EXPECT_EQ(PopupController::HideState(static_cast<Type>(type)), hide) << type;
    }
}

// The form changes at 3600 seconds: 3599 is 59 minutes and 59 seconds, while 5400 is one hour and
// 30 minutes. Whole days are dropped, so 90000 seconds, 25 hours, shows as 01:00.
TEST(RequestCard, TimesAreMinutesAndSecondsBelowAnHourThenHoursAndMinutes) {
    for (const auto& [seconds, shown] : std::vector<std::pair<int, std::string>>{
             {245, "04:05"}, {0, "00:00"}, {3599, "59:59"}, {5400, "01:30"}, {90000, "01:00"}}) {
        EXPECT_EQ(EmployeeBlockItem::FormatTime(seconds), shown) << seconds;
    }
}

}  // namespace
