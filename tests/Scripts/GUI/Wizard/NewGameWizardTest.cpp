// A new game made through the real office as a player makes it: the main screen's button, then taps through
// the wizard's screens and a typed name.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/EmployeeBlockItem.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Wizard/ConfirmGenrePopup.h"
#include "Scripts/GUI/Wizard/CreateGameSetectorBlock.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"
#include "devices/TestDevices.h"
#include "harness/Harness.h"

namespace {

// Drives the new-game wizard in a simulated office and compares what it holds and stores with the
// taps that were made. Open brings up the office with the wizard on screen, Choose and Confirm
// move through its screens, Create types the name and submits, and LastGame reads the stored row
// back. Something must open a wizard before The() is used, because it indexes the list of open
// ones. Waiting is done by playing the game on, so the pauses in the helpers have to outlast
// slides and locks. WizardTips runs the same fixture in two languages, while the plain tests at
// the end call static functions with no office at all.
class Wizard : public testing::Test {
protected:
    // GoogleTest calls this once for each suite, and WizardTips is a suite of its own that
    // inherits it, so RegisterGame has to bear being called again in the same process.
    static void SetUpTestSuite() { RegisterGame(); }

    // The office with these desks' workers hired and this balance, and the new-game button in sight.
    void Open(const std::vector<int>& hired, int money, Language language = Language::English) {
        // Set before Boot is loaded, so that whatever reads the device language while starting
        // already finds the one under test.
        game.devices.language = language;
        SceneManager::Current().Load("Boot");
        game.Play(3);
        // A failed ASSERT in a helper returns from that helper alone. The test body runs on, and
        // its next The() would then throw for want of a wizard.
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        LeaveTutorial(game);
        for (const int desk : hired) {
            // Hiring is done by writing the row, with nothing but worker_dict_id filled in. No
            // worker walks in or sits down, which is enough for the wizard's staff checks but not
            // for the resting coder's test below.
            auto worker = std::make_shared<MetricsTypes::workers>();
            worker->worker_dict_id = desk;
            G::O->Metrics->AddRowData(worker);
        }
        PlayerData& player = *G::O->PlayerData;
        // changeBalance takes a difference, not a total: to reach 1000 from 250 it is given 750.
        // The balance therefore ends at the wanted sum whatever the run began with.
        player.changeBalance(money - player.money);
        // The rows and the balance were changed without the main screen hearing of it. The
        // conditions are worked out afresh and the bar redrawn after both changes, or the start
        // button tapped below might not be there.
        player.checkNewGameConditions();
        G::O->mainGUI->updateBar();
        game.Play(0.2f);
        game.Tap("StartGameButton");
        game.Play(1);
        ASSERT_EQ(Wizards().size(), 1u);
    }

    // A wizard on its way out still exists as an object for a while. Leaving out those that are
    // hiding lets a test say that the wizard has closed without waiting for the object to go.
    static std::vector<NewGameCreationController*> Wizards() {
        std::vector<NewGameCreationController*> open;
        for (auto* wizard : FindAll<NewGameCreationController>())
            if (!wizard->IsHiding()) open.push_back(wizard);
        return open;
    }
    // Looked up anew on each call, so no test keeps a reference to a wizard that has since closed.
    // With none open, at(0) throws and the test fails there instead of reading a bad pointer.
    static NewGameCreationController& The() { return *Wizards().at(0); }

    // A tap, then long enough for the slide and the forward lock.
    void Choose(const std::string& path) {
        game.Tap(path);
        // The forward lock lasts one second, so 1.1 leaves a tenth to spare. With a shorter wait
        // the next choice could fall within the lock and be ignored.
        game.Play(1.1f);
    }
    // A genre or theme row, and its confirmation.
    void Confirm(const std::string& row) {
        game.Tap(row);
        game.Play(0.6f);
        // A row whose confirmation has no active button, such as a genre that lacks a worker,
        // stops here. Nothing more is tapped and the wizard stays on its screen; the row's name in
        // the message tells which call it was.
        ASSERT_TRUE(game.Visible("ConfirmButton")) << row;
        game.Tap("ConfirmButton");
        game.Play(1.6f);
    }
    void Create(const std::string& name) {
        // The field is tapped first so that the typed text has somewhere to go, and the create
        // button comes last because it is not shown while the name is empty.
        game.Tap("GameName");
        game.Play(0.1f);
        game.Type(name);
        game.Play(0.2f);
        game.Tap("CreateGameButton");
        game.Play(1.5f);
    }
    // Takes the back of the table, so it means the new game as long as rows stand in the order
    // they were added. An empty table gives nullptr, which the tests use to show that nothing was
    // stored.
    static std::shared_ptr<MetricsTypes::games> LastGame() {
        const auto games = G::O->Metrics->GetTableData<MetricsTypes::games>();
        return games.empty() ? nullptr : games.back();
    }
    // Reads the words alone and does not tell whether the tip is on screen; the tips test asks for
    // that separately.
    std::string Tip() const { return game.Find("Tip/Text")->Require<Text>().text; }

    // GoogleTest builds a new fixture object for each test, so each one has a harness of its own
    // and no choices carry over from the test before.
    Harness game;
};

TEST_F(Wizard, ATappedThroughGameIsStoredInDevelopmentWithEveryChoiceAndItsNameAsTyped) {
    Open({1, 2}, 1000);
    EXPECT_TRUE(G::O->Kronos->gamePaused);
    Choose("Computer");
    Choose("Model1");  // the free one
    Confirm("Genre1");
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::ThemeScreen);
    Confirm("Theme1");
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::FeaturesScreen);
    // Pixel graphics take the place of the text graphics chosen from the start.
    Choose("Feature2");
    Choose("NextButton");
    ASSERT_EQ(The().CurrentKind(), NewGameCreationController::SummaryScreen);
    EXPECT_FALSE(game.Visible("NextButton")) << "nowhere to go past the last screen";
    ASSERT_EQ(The().logosSelection.size(), 8u);
    EXPECT_EQ(The().logosSelection[0], 1) << "the theme's own cover first";
    // The third cover is taken because the first is the theme's own: a stored icon equal to this
    // one shows that the tap counted. It is read now, since the wizard is gone once the game is
    // made.
    const int cover = The().logosSelection[2];
    Choose("Icon" + std::to_string(cover));
    EXPECT_FALSE(game.Visible("CreateGameButton")) << "not without a name";
    // Tags and an at sign would be changed by any markup or substitution applied on the way, so
    // comparing the whole string shows that the name is kept as plain characters.
    const std::string name = "Space <b>Pests</b> @studio_name";
    Create(name);

    const auto made = LastGame();
    ASSERT_NE(made, nullptr);
    // Status 1 marks a game in development; the test of the tenth game gives its published ones a
    // 3.
    EXPECT_EQ(made->status, 1);
    EXPECT_EQ(made->game_name, name);
    EXPECT_EQ(made->game_icon, cover);
    EXPECT_EQ(made->platform, 1);
    // A model button's number is its place on the screen, not the model's id: on the Computer,
    // Model1 stands for 3 and Model2 for 4.
    EXPECT_EQ(made->model, 3);
    EXPECT_EQ(made->genre, 1);
    EXPECT_EQ(made->theme, 1);
    // The features begin as 1, 5, 8, 11. Choosing 2 takes out 1, which it replaces, and goes on
    // the end, hence this order and not a sorted one.
    EXPECT_EQ(made->features, "[5, 8, 11, 2]");
    // Arcade 2 and Space Pests 1 code, the beeper 1; the pixels 2 art.
    EXPECT_EQ(made->code_target, 4);
    EXPECT_EQ(made->art_target, 2);
    EXPECT_EQ(made->bugs_found, 5);
    EXPECT_EQ(made->difficulty_factor, 100);
    EXPECT_EQ(made->price, 0);
    EXPECT_EQ(G::O->PlayerData->money, 1000) << "creating costs nothing";
    // Comparing shared pointers compares addresses, so the player's current game has to be the
    // very row in the table and not an equal copy.
    EXPECT_EQ(G::O->PlayerData->currentGame, made);
    EXPECT_TRUE(Wizards().empty());
    EXPECT_FALSE(G::O->Kronos->gamePaused);
    // The main screen shows the name letter for letter, cut short with an ellipsis where it does not fit.
    game.Play(0.5f);
    const Text& shown = game.Find("ActiveGameBlock/Body/GameNameFrame/GameName")->Require<Text>();
    const std::string ellipsis = "…";
    const bool cut = shown.text.ends_with(ellipsis);
    // size() counts bytes, and the ellipsis takes several in UTF-8. Subtracting its own size
    // removes the whole character, where subtracting one would leave a broken piece behind.
    const std::string start = cut ? shown.text.substr(0, shown.text.size() - ellipsis.size()) : shown.text;
    // An uncut name must match exactly, a cut one must be a beginning of at least ten bytes.
    // "Space <b>P…" leaves ten and passes, "Space <b>…" leaves nine and fails.
    EXPECT_TRUE(cut ? name.starts_with(start) && start.size() >= 10 : shown.text == name) << shown.text;
    // With rich text on, the tag in the name would be taken as formatting and vanish from the
    // label.
    EXPECT_FALSE(shown.richText);
    EXPECT_FALSE(game.Visible("StartGameButton"));
}

TEST_F(Wizard, TheStudiosTenthGameAsksForStars) {
    Open({1, 2}, 1000);
    // Nine published rows and the one made below come to ten. They are added with the wizard
    // already open, so the count has to be taken when the game is created.
    for (int i = 0; i < 9; ++i) {
        auto published = std::make_shared<MetricsTypes::games>();
        published->status = 3;
        published->game_name = "Old Hit";
        G::O->Metrics->AddRowData(published);
    }
    Choose("Computer");
    Choose("Model1");
    Confirm("Genre1");
    Confirm("Theme1");
    Choose("NextButton");
    Create("Star Struck");
    EXPECT_TRUE(game.Visible("RateWindow"));
}

TEST_F(Wizard, TheNewGameCallsTheRestingCoderBackToTheDesk) {
    using State = PurchasePoint::TableState;
    // Open is not used here because it only writes worker rows. This test needs a coder who walks,
    // so it boots the office itself and buys the desk on foot.
    SceneManager::Current().Load("Boot");
    game.Play(3);
    LeaveTutorial(game);
    // The first desk bought on its sign; with no game to make, its coder goes off to rest.
    const Vec3 sign = FindByName("Desk1")->FindBelow("Sign")->Position();
    const Vec3 at = FindByTag("Player")->Position();
    game.WalkAlong({{at.x, 0, 2.2f}, {sign.x, 0, 2.2f}, sign}, 0.3f);
    game.Play(1);
    game.WalkAlong({{sign.x, 0, 2.2f}}, 0.3f);
    PurchasePoint& desk = FindByName("Desk1")->Require<PurchasePoint>();
    // Plays on in tenths of a second for at most 40, stopping as soon as the coder rests. The
    // ASSERT after it tells a real rest from time running out.
    for (float t = 0; t < 40 && desk.currentState != State::Resting; t += 0.1f) game.Play(0.1f);
    ASSERT_EQ(desk.currentState, State::Resting);
    game.Play(2);
    ASSERT_TRUE(game.Visible("StartGameButton"));

    game.Tap("StartGameButton");
    game.Play(1);
    Choose("Computer");
    Choose("Model1");
    Confirm("Genre1");
    Confirm("Theme1");
    Choose("NextButton");
    Create("First Steps");
    ASSERT_NE(LastGame(), nullptr);
    for (WorkerController* person : FindAll<WorkerController>()) {
        // A worker already back in the chair passes outright; anyone else must at least be on the
        // way. That the coder then arrives is shown by the desk's state below.
        if (person->workerStatus != WorkerController::WorkerStatus::TableWorker) {
            EXPECT_EQ(person->workerStatus, WorkerController::WorkerStatus::MoveToTable);
        }
    }
    for (float t = 0; t < 20 && desk.currentState != State::Working; t += 0.1f) game.Play(0.1f);
    EXPECT_EQ(desk.currentState, State::Working);
}

TEST_F(Wizard, NextWaitsForAChoiceAndMovesOnceAndBackFromTheStartCloses) {
    Open({1, 2}, 1000);
    Choose("NextButton");
    EXPECT_EQ(The().currentScreen, 1) << "no platform chosen yet";
    Choose("Computer");
    Choose("Model1");
    Confirm("Genre3");
    Confirm("Theme9");
    ASSERT_EQ(The().CurrentKind(), NewGameCreationController::FeaturesScreen);
    game.Play(0.2f);
    // The forward lock holds a second, whoever asks.
    The().GoForward();
    // Called directly and with no time between, so the second call meets the lock inside GoForward
    // itself and not some guard in the button.
    The().GoForward();
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::SummaryScreen);
    game.Play(1.1f);
    // From the summary, four steps back pass features, theme and genre and end at the model; one
    // more reaches the platform.
    for (int back = 0; back < 4; ++back) Choose("BackButton");
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::ModelScreen);
    Choose("BackButton");
    Choose("Console");  // not affordable: its price shakes and nothing is chosen
    EXPECT_EQ(The().currentPlatform, 1);
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::PlatformScreen);
    Choose("Computer");
    EXPECT_EQ(The().currentGenre, 0) << "a platform chosen again starts the genre afresh";
    EXPECT_EQ(The().currentTheme, 0);
    EXPECT_EQ(The().currentFeatures, (std::vector<int>{1, 5, 8, 11})) << "the features stay";
    Choose("BackButton");
    Choose("BackButton");
    EXPECT_TRUE(Wizards().empty());
    EXPECT_FALSE(G::O->Kronos->gamePaused);
    game.Play(1);
    EXPECT_TRUE(game.Visible("StartGameButton"));
    // Leaving by the back button must write no row, although a platform, a genre and a theme had
    // all been chosen on the way.
    EXPECT_EQ(LastGame(), nullptr);
}

TEST_F(Wizard, ANewPlatformDropsTheModelOfTheOldOne) {
    Open({1, 2, 7}, 5000);
    Choose("Computer");
    Choose("Model2");  // the Lap Warmer, which the artist allows
    EXPECT_EQ(The().currentModel, 4);
    EXPECT_FLOAT_EQ(The().diffFactor, 1.1f);
    // Choosing the model had moved on to the genre, so it takes two steps back to stand on the
    // platform screen again.
    Choose("BackButton");
    Choose("BackButton");
    Choose("Handheld");
    EXPECT_EQ(The().currentModel, 0);
    // The Handheld has no models, so screen 2 drops out of the order and the wizard goes from the
    // platform straight to the genre.
    EXPECT_EQ(The().screenPipeline, (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::GenreScreen);
    Confirm("Genre2");
    Confirm("Theme5");
    Choose("NextButton");
    Create("Pocket Gems");
    const auto made = LastGame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->platform, 10);
    EXPECT_EQ(made->model, 0);
    // The stored factor is the one for the Handheld; the 1.1 that the dropped model had set must
    // leave no trace in it.
    EXPECT_EQ(made->difficulty_factor, 120);
    EXPECT_EQ(made->price, 400) << "the licence is shown and stored";
    // Even with a price of 400 in the row the balance is untouched: creating a game records the
    // licence and does not charge it.
    EXPECT_EQ(G::O->PlayerData->money, 5000);
}

TEST_F(Wizard, AModelButtonIsLockedExactlyWhileItsOwnModelNeedsAMissingWorker) {
    // So large a balance rules out price as a reason for refusal, which leaves the missing workers
    // as the one cause of a lock.
    Open({1, 3}, 10000);
    // A locked button shows the worker it waits for, and no price beneath the words.
    const auto ShowsPrices = [&](const std::string& button) {
        const std::string face = button + "/Body/Face/";
        return game.Visible(face + "Price") || game.Visible(face + "Free") ||
               game.Visible(face + "DiscPrice");
    };
    EXPECT_TRUE(game.Visible("Handheld/Body/Face/NeedsWorker"));
    EXPECT_FALSE(ShowsPrices("Handheld"));
    EXPECT_TRUE(ShowsPrices("Computer"));
    Choose("Computer");
    EXPECT_TRUE(game.Visible("Model2/Body/Face/NeedsWorker")) << "the Lap Warmer needs the artist";
    EXPECT_FALSE(ShowsPrices("Model2"));
    EXPECT_TRUE(ShowsPrices("Model1"));
    game.Tap("Model2");
    game.Play(1.1f);
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::ModelScreen) << "a locked model does nothing";
    Choose("BackButton");
    Choose("Console");
    // The same button now shows the Saucer, which the 3D artist makes possible, and the third the Obelisk.
    EXPECT_FALSE(game.Visible("Model2/Body/Face/NeedsWorker"));
    EXPECT_TRUE(game.Visible("Model2/Body/Face/Price")) << "the Saucer's licence";
    EXPECT_TRUE(game.Visible("Model2/Body/Face/DiscPrice"));
    // The flag is read from the component as well as the looks, since the button is reused between
    // platforms and a lock left from the Computer's model would refuse the tap.
    EXPECT_FALSE(game.Find("Model2")->Require<CreateGameSetectorBlock>().isLocked);
    EXPECT_TRUE(game.Find("Model3")->Require<CreateGameSetectorBlock>().isLocked);
    Choose("Model2");
    EXPECT_EQ(The().currentModel, 7);
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::GenreScreen);
}

TEST_F(Wizard, WindowsBlockWhatLiesBeneathThem) {
    Open({1}, 1000);
    EXPECT_EQ(FindAll<NewGameCreationController>().size(), 1u);
    // Whatever asks again while one is open gets no second wizard.
    G::O->popupGUI->newGamePopup();
    game.Play(0.5f);
    EXPECT_EQ(FindAll<NewGameCreationController>().size(), 1u);
    Choose("Computer");
    Choose("Model1");
    game.Tap("Genre1");
    game.Play(0.6f);
    ASSERT_EQ(FindAll<ConfirmGenrePopup>().size(), 1u);
    // Once the lock against a double tap is over, the next genre lies under the confirmation all the same.
    game.Play(1.1f);
    // Aimed at a point on the screen, the touch goes to whatever lies on top there, which is what
    // the test is about.
    game.TapAt(game.Find("Genre2")->Rectangle()->WorldRect().Center());
    game.Play(1);
    ASSERT_EQ(FindAll<ConfirmGenrePopup>().size(), 1u);
    // Still the first genre: the tap neither opened a second confirmation nor changed what the
    // open one would confirm.
    EXPECT_EQ(FindAll<ConfirmGenrePopup>()[0]->selectID, 1);
    EXPECT_EQ(The().CurrentKind(), NewGameCreationController::GenreScreen);
    // Were the wizard to close, its confirmation would go with it.
    The().HideAll();
    game.Play(1.2f);
    EXPECT_TRUE(FindAll<ConfirmGenrePopup>().empty());
    EXPECT_TRUE(FindAll<NewGameCreationController>().empty());
}

// The confirmation names who a genre needs and keeps its button off while one of them is missing; a theme's
// shows two of the features its players love.
TEST_F(Wizard, TheConfirmationShowsTheStaffAGenreNeedsAndTheFeaturesAThemeLoves) {
    Open({1, 2}, 1000);
    Choose("Computer");
    Choose("Model1");
    // An adventure takes a coder, an artist and, with its key time, a writer, whom the studio lacks.
    game.Tap("Genre4");
    game.Play(0.6f);
    ASSERT_EQ(FindAll<ConfirmGenrePopup>().size(), 1u);
    const Object& staff = *FindAll<ConfirmGenrePopup>()[0]->staffContainer;
    // The count is an ASSERT because the loop below indexes the children and the expected pairs
    // together.
    ASSERT_EQ(staff.ChildCount(), 3);
    const std::vector<std::pair<std::string, std::string>> needs = {
        {"Staff1", "2"}, {"Staff2", "2"}, {"Staff6", "4"}};
    for (int i = 0; i < 3; ++i) {
        const Object& row = staff.Child(i);
        EXPECT_EQ(row.Name(), needs[i].first);
        EXPECT_EQ(game.Visible(needs[i].first + "/Card/NotHired"), i == 2) << needs[i].first;
        EXPECT_EQ(row.Get<EmployeeBlockItem>()->timerRequiredText->text, needs[i].second);
    }
    EXPECT_FALSE(game.Visible("ConfirmButton"));
    EXPECT_TRUE(game.Visible("LockedButton"));
    EXPECT_TRUE(game.Visible("Bonus")) << "the studio's first adventure";
    game.Tap("LockedButton");
    game.Play(1.6f);
    // The locked button chooses nothing. It has to close the confirmation too, because the next
    // step taps a genre row that an open one would cover.
    EXPECT_EQ(The().currentGenre, 0);

    Confirm("Genre1");
    game.Tap("Theme1");
    game.Play(0.6f);
    ASSERT_TRUE(game.Visible("ThemeInfo"));
    LocalizationManager& texts = *G::O->L10n;
    const std::string text = game.Find("ThemeInfo/Text")->Require<Text>().text;
    const std::string lead = texts.GetText("Key_topic") + "\r\n";
    ASSERT_TRUE(text.starts_with(lead)) << text;
    // Space Pests' players love five features; two of them, in either order, are named.
    int named = 0;
    // Each id adds one at most, however often its name appears. Searching with the colour tags on
    // both sides keeps a name from matching inside a longer one.
    for (const int id : {2, 6, 9, 12, 15}) {
        named += text.find("<color=#ACF1A8>" + texts.GetText<L10nTypes::Key_features>(id) + "</color>") !=
                 std::string::npos;
    }
    EXPECT_EQ(named, 2) << text;
    EXPECT_NE(text.find("</color>, <color=#ACF1A8>"), std::string::npos) << text;
}

// The tips say why a row cannot be taken, in the player's language; in Russian word for word as ever.
class WizardTips : public Wizard, public testing::WithParamInterface<Language> {};

TEST_P(WizardTips, SayWhichWorkerIsMissingAndThatTheCoinsAreShort) {
    // Worker 4, whom online play needs, is not among the hired, and 100 coins fall short of the
    // music's 300, so each of the two refusals has its own cause.
    Open({1, 7}, 100, GetParam());
    Choose("Computer");
    Choose("Model1");
    Confirm("Genre1");
    Confirm("Theme1");
    LocalizationManager& texts = *G::O->L10n;
    // Orchestral music costs 300 of the 100 there are.
    game.Tap("Feature7");
    game.Play(0.5f);
    EXPECT_EQ(Tip(), texts.GetText("no_money_for_this"));
    const Vec2 list = game.Find("ScreenFeatures/List")->Rectangle()->WorldRect().Center();
    // Feature10 lies further down the list and has to be dragged into sight before it can be
    // tapped.
    game.Drag(list, {list + Vec2(0, 700)}, 0.6f);
    game.Play(0.5f);
    game.Tap("Feature10");  // online play needs the server coder
    game.Play(0.5f);
    const std::string feature = texts.GetText<L10nTypes::Key_features>(10);
    const std::string worker = texts.GetText<L10nTypes::Worker_types>(4);
    // The names come from the tables but the sentence around them is spelt out here, so a renamed
    // feature passes while a changed wording fails.
    if (GetParam() == Language::Russian) {
        EXPECT_EQ(Tip(), "Для внедрения “" + feature + "” вам необходим “" + worker + "”");
    } else {
        EXPECT_EQ(Tip(), "“" + feature + "” will not build itself: hire a “" + worker + "”.");
    }
    EXPECT_TRUE(game.Visible("Tip"));
    // Neither refused tap may alter the list, so it is still the one the wizard starts with.
    EXPECT_EQ(The().currentFeatures, (std::vector<int>{1, 5, 8, 11}));
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardTips, testing::Values(Language::English, Language::Russian));

TEST(WizardCovers, TheDrawEndsWithEveryPictureWhenTooFewExist) {
    TestDevices devices;
    World world{devices, 1};
    const struct {
        int theme, rows;
        // The smaller of eight and the number of rows: 40 rows offer 8, while 3 rows offer 3.
        size_t offered;
    } cases[] = {{5, 40, 8}, {2, 8, 8}, {2, 3, 3}, {1, 1, 1}};
    for (const auto& c : cases) {
        const std::vector<int> drawn = NewGameCreationController::DrawLogos(c.theme, c.rows);
        ASSERT_EQ(drawn.size(), c.offered) << c.rows;
        EXPECT_EQ(drawn[0], c.theme);
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_GE(drawn[i], 1);
            EXPECT_LE(drawn[i], c.rows);
            // No two alike and all between 1 and rows: where as many are offered as exist, as with
            // 8 of 8 or 3 of 3, each picture must therefore appear exactly once.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(drawn[i], drawn[j]);
        }
    }
}

TEST(WizardNumbers, TimesAndFeatureListsAreWrittenAsTheScreensShowThem) {
    // Zero gives no text at all, a leading zero is dropped, and whole numbers carry no decimal:
    // 0.5 becomes .5 and 4 stays 4.
    EXPECT_EQ(NewGameCreationController::TenthsText(0), "");
    EXPECT_EQ(NewGameCreationController::TenthsText(0.5f), ".5");
    EXPECT_EQ(NewGameCreationController::TenthsText(12.34f), "12.3");
    EXPECT_EQ(NewGameCreationController::TenthsText(4), "4");
    EXPECT_EQ(NewGameCreationController::GeneralText(1.5f * 7), "10.5");
    EXPECT_EQ(NewGameCreationController::FeaturesText({}), "[]");
    EXPECT_EQ(NewGameCreationController::FeaturesText({4}), "[4]");
    EXPECT_EQ(NewGameCreationController::FeaturesText({4, 2}), "[4, 2]");
    EXPECT_EQ(ConfirmGenrePopup::Highlight("a @b@ c"), "a <color=#ACF1A8>b</color> c");
    // At signs are taken in pairs from the left. Of the seven here, six enclose 1, 2 and 3, and
    // the last has no partner and stays as it is.
    EXPECT_EQ(ConfirmGenrePopup::Highlight("@1@@2@@3@@"),
              "<color=#ACF1A8>1</color><color=#ACF1A8>2</color><color=#ACF1A8>3</color>@");
}

}  // namespace
