// A finished game through the publishing window, as the player taps through it after the next launch: the
// features, the two bars, the bug check, the reviews, the summary and the release.

#include <algorithm>

#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/ReleaseFixture.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"
#include "devices/TestDevices.h"

namespace {

using MetricsTypes::game_cds;
using MetricsTypes::games;

constexpr const char* window = "PublishingWindow/Panel/Body/";

// Paths outside the window's body, such as "Dimmer", are given to the harness without this prefix.
std::string Screen(const std::string& name) { return std::string(window) + name; }

// Counts live controllers, so the tests can tell a window opened twice (2) from one that has
// closed (0).
int PublishingWindows() { return static_cast<int>(FindAll<PublishingController>().size()); }

// The studio's first game, on a platform that loves its genre, with two features that suit its theme and
// two of its five bugs left: a score of 11, so both magazines give 10.
TEST_F(Release, AFinishedGameIsPublishedWithTheWorkedFiguresAfterTheNextLaunch) {
    // The rows must go in here, during the first run, because that run ends before Launch starts
    // the next one over the same save. The only game added is the one read back below as row 1.
    PrepareSave([] {
        AddGame([](games& row) {
            Finished(row);
            row.features = "[2, 6]";
            // Found less fixed gives the open bugs: 5 - 3 = 2. That 2 returns in the bug check's
            // result, in the summary and, with one added, as the divisor of the discs.
            row.bugs_found = 5;
            row.bugs_fixed = 3;
        });
    });
    Harness& game = Launch();
    ASSERT_EQ(PublishingWindows(), 1) << "the window opens once the office is there";
    // Two more seconds give a second window the time to appear, which a count taken right after
    // the launch would miss.
    game.Play(2);
    EXPECT_EQ(PublishingWindows(), 1) << "and only once";
    EXPECT_TRUE(game.Visible("Dimmer"));
    EXPECT_FALSE(G::O->Kronos->gamePaused) << "the calendar runs on while a game is released";
    EXPECT_EQ(Label(game, Screen("GameInfo/Name")).text, "Meteor Mop");
    EXPECT_EQ(Label(game, Screen("GameInfo/Genre/Value")).text, "Arcade");
    EXPECT_EQ(game.Find(Screen("Features/List"))->ChildCount(), 2);
    EXPECT_EQ(Label(game, Screen("Features/List/Feature/Card/Name")).text, "Pixel graphics");
    EXPECT_FALSE(game.Visible(Screen("Progress")));
    Shot("0-features");

    Press(Screen("Features/ContinueButton"));
    EXPECT_TRUE(game.Visible(Screen("Polish")));
    // Each bar takes about three seconds, so this stops midway through the first. The exact
    // percentage depends on the frame, hence three accepted values.
    game.Play(1.5f);
    const std::string halfway = Label(game, Screen("Progress/Track/Value")).text;
    EXPECT_TRUE(halfway == "50%" || halfway == "51%" || halfway == "52%") << halfway;
    Shot("1-polish");
    game.Play(1.5f);
    EXPECT_TRUE(game.Visible(Screen("Master")));
    // The second bar's three seconds and a little over, so that the bug check has begun.
    game.Play(3.1f);
    ASSERT_TRUE(game.Visible(Screen("BugCheck")));
    game.Play(0.6f);
    Shot("3-bug-check");
    // Two open bugs a tenth of a second apart and three fixed ones a second apart, each after its zoom.
    game.Play(4.5f);
    ASSERT_TRUE(game.Visible(Screen("BugResult")));
    EXPECT_EQ(Label(game, Screen("Progress/Track/Value")).text, "100%");
    EXPECT_EQ(Label(game, Screen("BugResult/Result/Text")).text, "Bugs found: <color=#F7996E>2</color>");
    int ticks = 0;
    // Adds one for each tick switched on, so the sum is the number of fixed bugs: 3 of the 5.
    for (Object* bug : game.Find(Screen("Bugs"))->Children()) ticks += bug->Child("Tick").IsActiveSelf();
    EXPECT_EQ(ticks, 3);
    Shot("4-bug-result");

    Press(Screen("BugResult/ContinueButton"));
    ASSERT_TRUE(game.Visible(Screen("Reviews/First/Review")));
    EXPECT_FALSE(game.Visible(Screen("GameInfo")));
    for (const char* card : {"First", "Second"}) {
        const std::string path = Screen("Reviews/") + card + "/Review/Card/";
        // A magazine may stray one point from the score. From 11 that is still at least 10, where
        // the rating stops, so chance can't change this figure.
        EXPECT_EQ(Label(game, path + "Rating/Value").text, "10/10");
        const std::string pros = Label(game, path + "Pros/Lines").text;
        // With 0 as its last position, rfind tries only the start of the text, so this asks
        // whether the pros begin with these two lines in this order. More lines may follow.
        EXPECT_EQ(pros.rfind("- A new genre for the studio\n- A fresh theme\n", 0), 0u) << pros;
        EXPECT_NE(Label(game, path + "Cons/Lines").text.find("Crawling with bugs"), std::string::npos);
    }
    EXPECT_NE(Label(game, Screen("Reviews/First/Review/Card/Magazine")).text,
              Label(game, Screen("Reviews/Second/Review/Card/Magazine")).text);
    // Held until the end of the test: status and rating are read through it again after the
    // release, so it has to follow the stored row.
    auto row = G::O->Metrics->GetRowData<games>(1);
    // The row keeps ten times the figure on the cards: two reviews of 10/10 are stored as 100.
    EXPECT_EQ(row->game_rating, 100);
    Shot("5-reviews");

    Press(Screen("Reviews/ContinueButton"));
    EXPECT_TRUE(game.Visible(Screen("Press")));
    Shot("6-press");
    Press(Screen("Press/ContinueButton"));
    ASSERT_TRUE(game.Visible(Screen("Summary")));
    EXPECT_EQ(Label(game, Screen("Summary/Reviews/Value")).text, "Glowing");
    EXPECT_EQ(Label(game, Screen("Summary/Bugs/Value")).text, "2");
    // 10 × (60 + 40 + 5) ÷ (2 + 1)
    EXPECT_EQ(Label(game, Screen("Summary/Discs/Value")).text, "<sprite name=\"Icons/Disc\"> 350");
    Shot("7-summary");

    // Taken before the last press, to show that the release itself neither costs nor pays
    // anything; the order of discs is still to be printed.
    const int balance = G::O->PlayerData->money;
    Press(Screen("Summary/ContinueButton"));
    EXPECT_EQ(row->status, 3);
    EXPECT_EQ(row->game_rating, 100) << "publishing keeps the reviews' rating";
    const auto orders = G::O->Metrics->GetTableData<game_cds>();
    // Stops the test here if there is no order, since the lines below index the first one.
    ASSERT_EQ(orders.size(), 1u);
    // One of the 350 is in the printer already.
    EXPECT_EQ(orders[0]->copies_amount, 349);
    EXPECT_EQ(orders[0]->price, G::O->Dictionary->GetRowData<DictTypes::Platforms>(row->platform)->disc_price)
        << "a disc costs what its platform's discs cost";
    EXPECT_EQ(orders[0]->image, "SpacePests");
    EXPECT_TRUE(FindFirst<PrinterController>()->isManufacturing) << "the printer starts on the order";
    EXPECT_EQ(G::O->PlayerData->currentGame, nullptr);
    EXPECT_EQ(G::O->PlayerData->money, balance);
    game.Play(1.2f);
    EXPECT_FALSE(game.Visible("Dimmer"));
    EXPECT_EQ(PublishingWindows(), 0);
    EXPECT_EQ(game.devices.adverts.interstitialsShown, 0) << "an odd id asks for no advert";
}

// No bug left and a studio that has made this game before: no bugs to report, discs undivided, and a
// repeat that the magazines grumble about.
TEST_F(Release, AFlawlessRepeatReadsNoBugsAndIsTakenToTaskForTheRepetition) {
    // The order of the two rows matters: the published game becomes row 1 and the one awaiting
    // release row 2. Finished gives both the same platform, genre and theme, which makes the
    // second a repeat.
    PrepareSave([] {
        AddGame([](games& row) {
            Finished(row);
            // Has to follow Finished, which sets the status to 1. With 3, the status a release
            // leaves behind, this game counts as already out.
            row.status = 3;
            row.game_rating = 60;
        });
        AddGame([](games& row) {
            Finished(row);
            row.features = "[]";
            row.bugs_fixed = 5;
        });
    });
    Harness& game = Launch();
    ASSERT_EQ(PublishingWindows(), 1);
    EXPECT_EQ(game.Find(Screen("Features/List"))->ChildCount(), 0);
    Press(Screen("Features/ContinueButton"));
    // Both bars in one go, about three seconds each, with a small margin.
    game.Play(6.2f);
    // Five fixed bugs, a second apart.
    game.Play(5.5f);
    ASSERT_TRUE(game.Visible(Screen("BugResult")));
    EXPECT_EQ(Label(game, Screen("BugResult/Result/Text")).text, "Not a single bug!");
    Press(Screen("BugResult/ContinueButton"));
    for (const char* card : {"First", "Second"}) {
        const std::string path = Screen("Reviews/") + card + "/Review/Card/";
        const std::string cons = Label(game, path + "Cons/Lines").text;
        // Each magazine picks one of three wordings by chance, so the test counts matches. 0 would
        // mean the repeat went unnoticed, 2 that it was held against the game twice.
        int repeats = 0;
        for (const char* line : {"We have played this before", "Same game, new box", "Out of ideas already?"})
            repeats += cons.find(line) != std::string::npos;
        EXPECT_EQ(repeats, 1) << cons;
        // Only the platform's love of the genre: 3, so a rating from 2 to 4.
        const std::string rating = Label(game, path + "Rating/Value").text;
        EXPECT_TRUE(rating == "2/10" || rating == "3/10" || rating == "4/10") << rating;
        EXPECT_NE(Label(game, path + "Pros/Lines").text.find("Not a bug in sight"), std::string::npos);
    }
    Press(Screen("Reviews/ContinueButton"));
    Press(Screen("Press/ContinueButton"));
    // Holds for each rating accepted above, from 2 to 4, so the magazines' chance doesn't matter
    // here.
    EXPECT_EQ(Label(game, Screen("Summary/Reviews/Value")).text, "Poor");
    EXPECT_EQ(Label(game, Screen("Summary/Bugs/Value")).text, "0");
    Press(Screen("Summary/ContinueButton"));
    EXPECT_EQ(G::O->Metrics->GetRowData<games>(2)->status, 3);
    // The counter belongs to this launch's devices, so nothing from the run that prepared the save
    // is in it.
    EXPECT_EQ(game.devices.adverts.interstitialsShown, 1) << "an even id asks for an advert";
}

TEST(PublishingShuffle, KeepsEveryElementAndLeavesShortListsAlone) {
    // Declared before the world that is built on it: locals are destroyed in reverse order, so the
    // devices outlive the world.
    TestDevices devices;
    World world(devices, 1);
    std::vector<int> none;
    std::vector<int> one{7};
    PublishingController::Shuffle(none);
    PublishingController::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> five{0, 1, 2, 3, 4};
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        PublishingController::Shuffle(five);
        // Sorts a copy, because the shuffled list itself is the input of the next round.
        std::vector<int> sorted = five;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        // A fair shuffle of five leaves the order as it was once in 120 times, so a single unmoved
        // round proves nothing. One changed order in the twenty rounds is enough.
        moved |= five != std::vector<int>{0, 1, 2, 3, 4};
    }
    EXPECT_TRUE(moved);
}

}  // namespace
