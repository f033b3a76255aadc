// The equipment window, the store, the settings and the rating prompt, as a player taps them in the office:
// upgrades for coins and for videos, the hourly free coins and their badge, the switches, the links and the
// reset that starts the studio anew.

#include <gmock/gmock.h>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Globals/AdsAgent.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/Variables.h"
#include "Scripts/GUI/Equipment/TechUpgradeController.h"
#include "Scripts/GUI/Kit/ToggleSwitch.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/ReleaseFixture.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/PlayerData.h"

namespace {

using MetricsTypes::technics;

// The printer is Machine5 here and row 5 in Printer(), so one id ties the card to the stored row.
// The paths end in a slash so that a child's name can be appended directly.
const std::string printerSpeed = "EquipmentWindow/Panel/Body/Machines/Content/Machine5/Card/Rows/Speed/";
const std::string printerCapacity =
    "EquipmentWindow/Panel/Body/Machines/Content/Machine5/Card/Rows/Capacity/";
const std::string store = "StoreWindow/Panel/Body/";
const std::string settings = "SettingsWindow/Panel/Body/Rows/";

// Adds the office windows to the release fixture: helpers that open a window, read a label or read
// the saved state. The tests call them after PrepareSave() and Launch(), since the helpers work on
// the running game.
class StudioWindows : public Release {
protected:
    // Passes changeBalance the difference, because that call adds to the balance. With 1000 coins
    // held and 40 wanted it passes -960, so the result is exact whether the balance rises or
    // falls.
    static void SetMoney(int coins) { G::O->PlayerData->changeBalance(coins - G::O->PlayerData->money); }
    // Asks for the row anew on each call, so a check after a press or after the reset does not
    // lean on a pointer taken earlier.
    static std::shared_ptr<technics> Printer() { return G::O->Metrics->GetRowData<technics>(5); }
    // The claim time is stored as text in whole seconds. std::stoi throws on text that is no
    // number, so a test that spoils the variable may call this only after a claim has written a
    // new time.
    static int LastClaim() { return std::stoi(G::O->Metrics->GetVariable("free_coins_time").text); }
    // Cuts the device clock to whole seconds, the unit of the stored claim, so the two can be
    // subtracted or compared directly.
    int Now() const { return static_cast<int>(game->devices.clock); }

    // Plays 0.4 s after the press so that the window is up before a test reads it or presses in
    // it. Tests that count seconds must include this time.
    void OpenEquipment() {
        Press("MainScreen/EquipmentButton");
        game->Play(0.4f);
    }
    void OpenStore() {
        Press("MainScreen/StoreButton");
        game->Play(0.4f);
    }
    // Waits out the lock that a button takes after each press.
    void PressAgain(const std::string& path) {
        // The wait comes before the press, so the caller sees the state straight after it. It also
        // moves the clock on by a second, which counts in anything timed.
        game->Play(1);
        Press(path);
    }
    std::string Shown(const std::string& path) { return Label(*game, path).text; }
    // Reads the badge on the main screen, not in the store, so it can be checked while the store
    // window is open.
    bool BadgeLit() { return game->Visible("MainScreen/StoreButton/FreeCoinsBadge"); }
};

TEST_F(StudioWindows, ACoinUpgradeSpeedsThePrinterAndTheNextStepCostsMore) {
    PrepareSave([] {});
    Harness& game = Launch();
    // Enough for both steps bought below: 1000 - 100 for speed leaves 900, and 900 - 150 for
    // capacity leaves 750.
    SetMoney(1000);
    OpenEquipment();
    // The office's machines, in the order they were built: coffee, blender, printer.
    Object& list = *game.Find("EquipmentWindow/Panel/Body/Machines/Content");
    ASSERT_EQ(list.ChildCount(), 3);
    EXPECT_EQ(list.Child(0).Name(), "Machine1");
    EXPECT_EQ(list.Child(2).Name(), "Machine5");
    EXPECT_EQ(Shown(list.Child(2).Path() + "/Card/Name"), "Disc printer");
    // 8 s of the printer and one second more from level 1; 100 coins to level 2.
    EXPECT_EQ(Shown(printerSpeed + "Value/Amount"), "9 s");
    EXPECT_EQ(Shown(printerSpeed + "MoneyButton/Body/Face/Label"), "100");
    EXPECT_EQ(Shown(printerCapacity + "Value/Amount"), "4");
    // A row whose next step can be paid in coins offers the coin button and hides the video.
    EXPECT_FALSE(game.Visible(printerSpeed + "AdsButton"));

    Press(printerSpeed + "MoneyButton");
    EXPECT_EQ(G::O->PlayerData->money, 900);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
    // The two rows of a machine have separate levels, so buying speed must leave capacity at 1.
    EXPECT_EQ(Printer()->capacity_upgrade, 1);
    // The printer in the scene takes the new level at once, before any further play. Its speed is
    // a duration in seconds, so an upgrade lowers it: 9 at level 1, 8 at level 2.
    EXPECT_FLOAT_EQ(FindFirst<PrinterController>()->speed, 8);
    // The stored row and the printer are checked right after the press; the labels are read after
    // a moment of play.
    game.Play(0.1f);
    EXPECT_EQ(Shown(printerSpeed + "Value/Amount"), "8 s");
    EXPECT_EQ(Shown(printerSpeed + "MoneyButton/Body/Face/Label"), "350");
    EXPECT_TRUE(game.Visible(printerSpeed + "Pips/Pip2/Lit"));
    EXPECT_FALSE(game.Visible(printerSpeed + "Pips/Pip3/Lit"));

    // The capacity: 150 to level 2, which gives each place 2 more.
    Press(printerCapacity + "MoneyButton");
    EXPECT_EQ(G::O->PlayerData->money, 750);
    EXPECT_EQ(Printer()->capacity_upgrade, 2);
    EXPECT_EQ(FindFirst<PrinterController>()->capacity, 6);
    game.Play(0.1f);
    EXPECT_EQ(Shown(printerCapacity + "Value/Amount"), "6");
}

TEST_F(StudioWindows, ShortOfCoinsAVideoBuysTheLevelAndAClosedOneNothing) {
    PrepareSave([] {});
    Harness& game = Launch();
    // Less than the 100 coins of the first step, so the row swaps its coin button for the video.
    SetMoney(40);
    OpenEquipment();
    EXPECT_FALSE(game.Visible(printerSpeed + "MoneyButton"));
    Press(printerSpeed + "AdsButton");
    ASSERT_TRUE(game.devices.adverts.videoPlaying);
    // CloseVideo() ends the video without its reward, FinishVideo() with it. The level must stay
    // at 1 here and rise to 2 below.
    game.devices.adverts.CloseVideo();
    game.Play(0.2f);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 1);

    PressAgain(printerSpeed + "AdsButton");
    game.devices.adverts.FinishVideo();
    game.Play(0.2f);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
    // The video replaces the price altogether: the 40 coins are neither spent nor added to.
    EXPECT_EQ(G::O->PlayerData->money, 40);
    EXPECT_EQ(Shown(printerSpeed + "Value/Amount"), "8 s");
}

// Presses while no video can be shown leave nothing listening: the one video that plays pays its own row
// once, and neither the store nor another row that asked earlier.
TEST_F(StudioWindows, EveryVideoPaysOnceAndOnlyTheRequestThatStartedIt) {
    PrepareSave([] {});
    Harness& game = Launch();
    SetMoney(0);
    game.devices.adverts.available = false;
    OpenStore();
    // Three requests that are refused. If each left a listener behind, the single video finished
    // below would pay four times freeCoinsCount instead of once.
    for (int i = 0; i < 3; ++i) PressAgain(store + "Claim/AdsButton");
    game.devices.adverts.available = true;
    PressAgain(store + "Claim/AdsButton");
    game.devices.adverts.FinishVideo();
    game.Play(0.2f);
    EXPECT_EQ(G::O->PlayerData->money, G::O->Variables->freeCoinsCount);
    // Back to zero, so that any coins paid by mistake during the equipment part show up in the
    // balance.
    SetMoney(0);
    game.devices.adverts.available = false;
    Press("StoreWindow/Panel/CloseButton");
    game.Play(1.2f);
    OpenEquipment();
    // Three refused requests for capacity and two for speed. Leftover listeners would lift
    // capacity above 1 and speed above 2 when one video finishes.
    for (int i = 0; i < 3; ++i) PressAgain(printerCapacity + "AdsButton");
    for (int i = 0; i < 2; ++i) PressAgain(printerSpeed + "AdsButton");
    EXPECT_FALSE(game.devices.adverts.videoPlaying);

    game.devices.adverts.available = true;
    PressAgain(printerSpeed + "AdsButton");
    // A second press while the video plays starts nothing and promises nothing.
    PressAgain(printerCapacity + "AdsButton");
    game.devices.adverts.FinishVideo();
    game.Play(0.2f);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
    EXPECT_EQ(Printer()->capacity_upgrade, 1);
    // The store's earlier requests must not be paid by a video that the equipment window started.
    EXPECT_EQ(G::O->PlayerData->money, 0);

    // The next video, for the store's page, pays its coins and nothing else.
    Press("EquipmentWindow/Panel/CloseButton");
    game.Play(1.2f);
    OpenStore();
    Press(store + "Claim/AdsButton");
    game.devices.adverts.FinishVideo();
    game.Play(0.2f);
    EXPECT_EQ(G::O->PlayerData->money, G::O->Variables->freeCoinsCount);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
}

TEST_F(StudioWindows, AtTheLastLevelBothButtonsFadeAndBuyNothing) {
    // The last level is written into the save before the launch, so the office and its window are
    // built from it.
    PrepareSave([] {
        auto row = G::O->Metrics->GetRowData<technics>(5);
        row->capacity_upgrade = 5;
        G::O->Metrics->UpdateRowData(row);
    });
    Harness& game = Launch();
    // Far more than any step tested here costs, so a dead button can only be due to the level and
    // not to a lack of coins.
    SetMoney(100000);
    OpenEquipment();
    for (const char* button : {"MoneyButton", "AdsButton"}) {
        Object& shown = *game.Find(printerCapacity + button);
        EXPECT_FLOAT_EQ(shown.Get<CanvasGroup>()->alpha, 0.3f) << button;
        EXPECT_FALSE(shown.Get<ButtonAdvanced>()->isEnabled) << button;
    }
    EXPECT_TRUE(game.Visible(printerCapacity + "Pips/Pip5/Lit"));
    // Pressed despite being disabled: the looks checked above would not prove that a tap buys
    // nothing.
    Press(printerCapacity + "MoneyButton");
    EXPECT_EQ(Printer()->capacity_upgrade, 5);
    EXPECT_EQ(G::O->PlayerData->money, 100000);
    // The speed row of the same machine still buys.
    EXPECT_FLOAT_EQ(game.Find(printerSpeed + "MoneyButton")->Get<CanvasGroup>()->alpha, 1);
    // The second argument picks the row: true is capacity, at level 5 with nothing further to
    // offer, and false is speed, still at level 1.
    EXPECT_FALSE(TechUpgradeController::NextStep(*Printer(), true).Offered());
    EXPECT_TRUE(TechUpgradeController::NextStep(*Printer(), false).Offered());
}

// Each window's video closed with its window still playing: the finished video pays its own request once,
// and the next video, asked for elsewhere, pays none of them again.
TEST_F(StudioWindows, AVideoStillPaysItsOwnRequestOnceAfterItsWindowHasClosed) {
    PrepareSave([] {});
    Harness& game = Launch();
    SetMoney(0);
    // Looks the worker of type 1 up again on each call, so the value before and the values after
    // come from separate reads.
    const auto playerSpeed = [] {
        return G::O->Metrics->Find<MetricsTypes::staff>([](const auto& row) { return row.staff_type == 1; })
            ->speed_level;
    };
    const int speedBefore = playerSpeed();
    struct Window {
        std::string open, video, close;
    };
    // The store stands last on purpose of the time check after the loop: a window after it would
    // play about two more seconds and Now() would move past the claim.
    const Window windows[] = {
        {"MainScreen/EquipmentButton", printerSpeed + "AdsButton", "EquipmentWindow/Panel/CloseButton"},
        {"MainScreen/StaffButton", "StaffUpgradeWindow/Panel/Body/Cards/Staff1/Params/Param1/Button/Ads",
         "StaffUpgradeWindow/Panel/CloseButton"},
        {"MainScreen/StoreButton", store + "Claim/AdsButton", "StoreWindow/Panel/CloseButton"},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.open);
        Press(window.open);
        game.Play(0.4f);
        Press(window.video);
        ASSERT_TRUE(game.devices.adverts.videoPlaying);
        Press(window.close);
        // The video is still running while the window closes. The payment that follows therefore
        // has to work without the window's objects, which the next check shows to be gone.
        game.Play(1.5f);
        ASSERT_EQ(game.Find(window.close), nullptr) << "the window is gone";
        game.devices.adverts.FinishVideo();
        game.Play(0.2f);
    }
    // One step for each request: printer speed from 1 to 2, the worker's speed up by one, and the
    // coins from 0 to a single freeCoinsCount.
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
    EXPECT_FLOAT_EQ(FindFirst<PrinterController>()->speed, 8) << "the printer runs at its new level";
    EXPECT_EQ(playerSpeed(), speedBefore + 1);
    EXPECT_EQ(G::O->PlayerData->money, G::O->Variables->freeCoinsCount);
    EXPECT_EQ(LastClaim(), Now());

    // Starts a video straight from the agent, with no window asking. Whatever an earlier request
    // left listening would be paid by it, so the figures must stay as they were.
    ASSERT_TRUE(G::O->AdsAgent->ShowRewardedVideo());
    game.devices.adverts.FinishVideo();
    game.Play(0.2f);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
    EXPECT_EQ(playerSpeed(), speedBefore + 1);
    EXPECT_EQ(G::O->PlayerData->money, G::O->Variables->freeCoinsCount);
}

TEST_F(StudioWindows, TheLastTutorialArrowMovesFromTheButtonToThePrinterAndGoesWithTheUpgrade) {
    PrepareSave([] { G::O->Metrics->SetVariable("tutorial_step", 11); });
    Harness& game = Launch();
    // Covers the 100 coins of the printer's first step, so the coin button that the arrow points
    // at is shown and can be pressed.
    SetMoney(500);
    G::O->mainGUI->EnableHelpArrow();
    ASSERT_TRUE(game.Visible("MainScreen/HelpArrow"));
    OpenEquipment();
    EXPECT_FALSE(game.Visible("MainScreen/HelpArrow"));
    // Lifted over the list, at the lower corner of the printer's coin button, below the row's figure.
    ASSERT_TRUE(game.Visible("Machines/Content/HelpArrow"));
    Object& arrow = *game.Find("Machines/Content/HelpArrow");
    const Rect button = game.Find(printerSpeed + "MoneyButton")->Rectangle()->WorldRect();
    // The arrow sits at the button's right edge and, as y grows upwards, at its smallest y. A
    // tolerance of 1 absorbs rounding in the layout.
    EXPECT_NEAR(arrow.Position().x, button.max.x, 1);
    EXPECT_NEAR(arrow.Position().y, button.min.y, 1);
    Press(printerSpeed + "MoneyButton");
    game.Play(0.3f);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 2);
    EXPECT_FALSE(game.Visible("Machines/Content/HelpArrow"));
}

// The first run's clock stamped the last claim; the second starts 3 s later, 5 s before the hour is up.
void ClaimDueIn5Seconds() {
    // At the second start the clock reads 1,700,000,003 and the claim 1,699,996,408, so the claim
    // is 3595 s old and 5 s remain.
    G::O->Metrics->SetVariable("free_coins_time", std::to_string(1'700'000'000 + 3 - 3600 + 5));
}

TEST_F(StudioWindows, TheFreeCoinsComeOnTheHourOnceAndTheBadgeShowsExactlyWhenTheyCan) {
    PrepareSave(ClaimDueIn5Seconds);
    Harness& game = Launch();
    const int coins = G::O->Variables->freeCoinsCount;
    EXPECT_FALSE(BadgeLit());
    OpenStore();
    EXPECT_FALSE(game.Visible(store + "Claim/GetFreeButton"));
    EXPECT_TRUE(game.Visible(store + "Claim/AdsButton"));
    const int money = G::O->PlayerData->money;
    // The countdown runs on the clock: at 00:01 nothing is paid yet.
    game.Play(3.6f);
    EXPECT_EQ(Shown(store + "Claim/WaitFreeBlock/Timer/Value"), "00:01");
    EXPECT_EQ(Now() - LastClaim(), 3599);
    EXPECT_FALSE(BadgeLit());
    game.Play(1);
    ASSERT_TRUE(game.Visible(store + "Claim/GetFreeButton"));
    EXPECT_GE(Now() - LastClaim(), 3600);
    EXPECT_TRUE(BadgeLit());
    EXPECT_FALSE(game.Visible(store + "Claim/AdsButton"));

    // The free button and the video button take turns: the free one shows once the hour is up, and
    // claiming puts the countdown back in its place.
    Press(store + "Claim/GetFreeButton");
    EXPECT_EQ(G::O->PlayerData->money, money + coins);
    // Nothing is played between the press and this check, so the stored time must equal the clock
    // exactly.
    EXPECT_EQ(LastClaim(), Now());
    EXPECT_FALSE(BadgeLit());
    EXPECT_EQ(Shown(store + "Claim/WaitFreeBlock/Timer/Value"), "60:00");
    // The balance over the dimmer shows the coins too.
    EXPECT_EQ(Shown("StoreWindow/MoneyBar/Value"), PlayerData::MoneyText(money + coins));
    Press("StoreWindow/Panel/CloseButton");

    // An hour later the badge is back, and not a second before.
    game.Play(3598, 1);
    EXPECT_FALSE(BadgeLit());
    game.Play(3, 0.5f);
    EXPECT_TRUE(BadgeLit());
}

TEST_F(StudioWindows, AVideoPaysWhileTheHourRunsAndStartsItAgainBadgeAndAll) {
    PrepareSave(ClaimDueIn5Seconds);
    Harness& game = Launch();
    const int money = G::O->PlayerData->money;
    OpenStore();
    Press(store + "Claim/AdsButton");
    game.devices.adverts.FinishVideo();
    game.Play(0.2f);
    EXPECT_EQ(G::O->PlayerData->money, money + 500);
    EXPECT_EQ(LastClaim(), Now());
    // The 0.2 s played since the payment may carry the clock over a whole second, so either figure
    // is right.
    EXPECT_THAT(Shown(store + "Claim/WaitFreeBlock/Timer/Value"), testing::AnyOf("60:00", "59:59"));
    // The old hour would have been up by now: neither the badge nor the button believes it.
    game.Play(10);
    EXPECT_FALSE(BadgeLit());
    EXPECT_FALSE(game.Visible(store + "Claim/GetFreeButton"));
    // A video closed early pays nothing.
    Press(store + "Claim/AdsButton");
    game.devices.adverts.CloseVideo();
    game.Play(0.2f);
    EXPECT_EQ(G::O->PlayerData->money, money + 500);
    Press("StoreWindow/Panel/CloseButton");
    // Since the paid video about 0.2 + 10 + 0.2 s have passed; with these 3588 s that is roughly
    // 3598.4, and the 2 s below go past 3600.
    game.Play(3600 - 12, 1);
    EXPECT_FALSE(BadgeLit());
    game.Play(2, 0.5f);
    EXPECT_TRUE(BadgeLit());
}

TEST_F(StudioWindows, AClaimTimeInTheFutureCountsDownFromAnHourAtMost) {
    // This lies about 100 million seconds ahead of the device clock. A plain subtraction would
    // show a wait of years, so the countdown is held to one hour.
    PrepareSave([] { G::O->Metrics->SetVariable("free_coins_time", "1800000000"); });
    Harness& game = Launch();
    const int money = G::O->PlayerData->money;
    OpenStore();
    EXPECT_EQ(Shown(store + "Claim/WaitFreeBlock/Timer/Value"), "60:00");
    EXPECT_FALSE(game.Visible(store + "Claim/GetFreeButton"));
    EXPECT_EQ(G::O->PlayerData->money, money);
}

TEST_F(StudioWindows, AClaimTimeThatIsNoNumberCountsAsNoClaimYetForTheBadgeAndTheStore) {
    PrepareSave(ClaimDueIn5Seconds);
    Harness& game = Launch();
    // Changed after the launch, while the badge is already counting down from the valid time, so
    // it does not meet the bad text until that countdown ends.
    G::O->Metrics->SetVariable("free_coins_time", "soon");
    const int money = G::O->PlayerData->money;
    // The badge looks again when its countdown runs out, and finds the coins due.
    game.ExpectError("no number", [&] { game.Play(6); });
    EXPECT_TRUE(BadgeLit());
    game.ExpectError("no number", [&] { OpenStore(); });
    ASSERT_TRUE(game.Visible(store + "Claim/GetFreeButton"));
    // The claim pays and writes a time that reads again.
    game.ExpectError("no number", [&] { Press(store + "Claim/GetFreeButton"); });
    EXPECT_EQ(G::O->PlayerData->money, money + G::O->Variables->freeCoinsCount);
    EXPECT_NEAR(LastClaim(), Now(), 1);
    EXPECT_FALSE(BadgeLit());
    EXPECT_EQ(Shown(store + "Claim/WaitFreeBlock/Timer/Value"), "60:00");
}

TEST_F(StudioWindows, TheSwitchesSaveTheSoundAndMusicAndTheSoundManagerFollows) {
    // Only 1 is on: a 7 shows the music switch off.
    PrepareSave([] { G::O->Metrics->SetVariable("music", 7); });
    Harness& game = Launch();
    Press("MainScreen/SettingsButton");
    game.Play(0.4f);
    SimpleAudioManager& audio = *G::O->SimpleAudioManager;
    EXPECT_TRUE(game.Find(settings + "Sound/Switch")->Get<ToggleSwitch>()->IsOn());
    EXPECT_FALSE(game.Find(settings + "Music/Switch")->Get<ToggleSwitch>()->IsOn());

    Press(settings + "Sound/Switch");
    // Each press is followed through three places: the saved variable, the flag in the audio
    // manager and the switch on the screen.
    EXPECT_EQ(G::O->Metrics->GetVariable("sound").number, 0);
    EXPECT_FALSE(audio.audioEnabled);
    EXPECT_FALSE(game.Find(settings + "Sound/Switch")->Get<ToggleSwitch>()->IsOn());
    PressAgain(settings + "Sound/Switch");
    EXPECT_EQ(G::O->Metrics->GetVariable("sound").number, 1);
    EXPECT_TRUE(audio.audioEnabled);

    Press(settings + "Music/Switch");
    // A press turns a switch shown as off to on, and on is stored as 1: the 7 becomes 1, and the
    // next press makes it 0.
    EXPECT_EQ(G::O->Metrics->GetVariable("music").number, 1);
    EXPECT_TRUE(audio.musicEnabled);
    EXPECT_TRUE(game.Find(settings + "Music/Switch")->Get<ToggleSwitch>()->IsOn());
    PressAgain(settings + "Music/Switch");
    EXPECT_EQ(G::O->Metrics->GetVariable("music").number, 0);
    EXPECT_FALSE(audio.musicEnabled);
}

// Takes the helpers from StudioWindows and runs its test once per language given in the
// instantiation below.
class StudioLinks : public StudioWindows, public testing::WithParamInterface<Language> {};

TEST_P(StudioLinks, OpenOnTheDeviceInThePlayersLanguage) {
    const bool english = GetParam() == Language::English;
    PrepareSave([] {});
    Harness& game = Launch(540, 960, GetParam());
    Press("MainScreen/SettingsButton");
    game.Play(0.4f);
    // Only the first 20 characters are compared, exactly the length of "ver. 1.0.0 / English";
    // what follows in the label is left open. The language's name is written in English in both
    // runs.
    EXPECT_EQ(Shown("SettingsWindow/Panel/Body/Version").substr(0, 20),
              english ? "ver. 1.0.0 / English" : "ver. 1.0.0 / Russian");
    Press(settings + "WebsiteButton");
    PressAgain(settings + "PrivacyButton");
    PressAgain(settings + "SupportButton");
    const std::string privacy = english ? "privacy-policy/" : "политика-конфиденциальности/";
    // ElementsAre checks order and number too, so a press that opened a link twice would fail. Of
    // the three links only the privacy page depends on the language.
    EXPECT_THAT(game.devices.openedLinks, testing::ElementsAre("https://example.org/goldmaster/",
                                                               "https://example.org/goldmaster/" + privacy,
                                                               "mailto:support@example.org"));
}

INSTANTIATE_TEST_SUITE_P(Languages, StudioLinks, testing::Values(Language::English, Language::Russian));

TEST_F(StudioWindows, TheResetAsksOnceThenStartsANewPlayableOffice) {
    PrepareSave([] {
        // The save gets extra coins and a printer at level 4, so that both must visibly drop if
        // the reset really starts anew.
        G::O->PlayerData->changeBalance(5000);
        auto row = G::O->Metrics->GetRowData<technics>(5);
        row->manufacturing_time_upgrade = 4;
        G::O->Metrics->UpdateRowData(row);
    });
    Harness& game = Launch();
    const int rich = G::O->PlayerData->money;
    Press("MainScreen/SettingsButton");
    game.Play(0.4f);
    const std::string reset = settings + "ResetButton";
    // The label is read before the first press, because that press adds a question mark and the
    // later checks compare with the plain words.
    const std::string words = Shown(reset + "/Body/Face/Label");
    Press(reset);
    EXPECT_EQ(Shown(reset + "/Body/Face/Label"), words + "?");
    // Closing forgets the first press.
    Press("SettingsWindow/Panel/CloseButton");
    game.Play(1.2f);
    EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    EXPECT_EQ(G::O->PlayerData->money, rich);
    Press("MainScreen/SettingsButton");
    game.Play(0.4f);
    EXPECT_EQ(Shown(reset + "/Body/Face/Label"), words);
    // The confirmation needs two presses within one opening of the window. This is again a first
    // press, as the earlier one was dropped on closing.
    Press(reset);
    PressAgain(reset);

    // Gives the reset time to load the office again. The scene has the same name as before, so the
    // balance and the printer's level are what prove the restart.
    game.Play(8);
    EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    EXPECT_LT(G::O->PlayerData->money, rich);
    EXPECT_EQ(Printer()->manufacturing_time_upgrade, 1);
    // The tutorial starts over: its first card is open, which raised the saved step from 1.
    EXPECT_TRUE(game.Visible(tutorialOkButton));
    EXPECT_EQ(G::O->Metrics->GetVariable("tutorial_step").number, 2);
    Shot("studio-after-reset");
    // The tutorial card is dismissed first, then the main screen is used as a player would use it.
    CloseFirstTutorialCard(game);
    // The new office answers the player: the equipment window opens on it, at level 1.
    OpenEquipment();
    EXPECT_EQ(Shown(printerSpeed + "Value/Amount"), "9 s");
}

TEST_F(StudioWindows, TheRatingPromptSendsLowStarsToSupportAndHighOnesToTheStore) {
    PrepareSave([] {});
    Harness& game = Launch();
    const std::string rate = "RateWindow/Panel/Body/";
    G::O->popupGUI->RateGamePopup();
    game.Play(0.4f);
    // The prompt opens at five stars, the upper end, so the button for more is replaced by its
    // disabled twin.
    EXPECT_TRUE(game.Visible(rate + "NextButtonDisabled"));
    EXPECT_FALSE(game.Visible(rate + "NextButton"));
    EXPECT_TRUE(game.Visible(rate + "Stars/Star5/Full"));
    // Four steps down from five leave one star, the lower end, where the button for fewer is
    // disabled in turn.
    for (int i = 0; i < 4; ++i) PressAgain(rate + "PrevButton");
    game.Play(0.4f);
    EXPECT_FALSE(game.Visible(rate + "PrevButton"));
    EXPECT_TRUE(game.Visible(rate + "PrevButtonDisabled"));
    EXPECT_TRUE(game.Visible(rate + "Stars/Star1/Full"));
    EXPECT_FALSE(game.Visible(rate + "Stars/Star2/Full"));
    Press(rate + "RateButton");
    EXPECT_THAT(game.devices.openedLinks, testing::ElementsAre("mailto:support@example.org"));
    game.Play(1.2f);
    EXPECT_EQ(game.Find("RateWindow"), nullptr);

    // Four stars on a phone with a store.
    game.devices.platform = RuntimePlatform::Android;
    G::O->popupGUI->RateGamePopup();
    game.Play(0.4f);
    // The new window starts at five stars again, so one step down gives four, which already counts
    // as high.
    Press(rate + "PrevButton");
    Press(rate + "RateButton");
    // The list still holds the support address from the first prompt, so only its last entry is
    // compared.
    EXPECT_EQ(game.devices.openedLinks.back(), "market://details?id=goldmaster");
}

}  // namespace
