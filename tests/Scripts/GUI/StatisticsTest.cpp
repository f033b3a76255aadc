// The monthly statistics, opened from the calendar, and the stand-alone reviews; and what a player's own
// words in a game's name can and cannot do.

#include "Engine/Ui/Image.h"
#include "Globals/Variables.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/ReleaseFixture.h"
#include "Scripts/GUI/Reviews/ReviewWindowController.h"
#include "Scripts/PlayerData.h"

namespace {

using MetricsTypes::games;

constexpr const char* stats = "MonthlyStatsWindow/Panel/Body/";

std::string Stats(const std::string& path) { return std::string(stats) + path; }

// A published game of 60 + 40 + 5 work with that rating, on the computer.
std::shared_ptr<games> Published(int rating, int genre = 2, int theme = 5) {
    return Release::AddGame([&](games& row) {
        Release::Finished(row);
        row.status = 3;
        row.game_rating = rating;
        row.genre = genre;
        row.theme = theme;
    });
}

void CloseStats(Harness& game) {
    game.Tap(Stats("OkButton"));
    game.Play(1.3f);
}

TEST_F(Release, TheCalendarOpensTheMonthsTakingsWhichPayLessEachTime) {
    PrepareSave([] {
        Published(75);
        Published(95);
        Published(0);
        Published(40);
        // The newest row is still in development.
        AddGame([](games& row) {
            Finished(row);
            row.code_current = 0;
        });
    });
    Harness& game = Launch();
    const int balance = G::O->PlayerData->money;
    EndTheMonth();
    Press("MainScreen/Calendar/Button");
    ASSERT_TRUE(game.Visible("MonthlyStatsWindow"));
    game.Play(0.4f);
    Shot("stats");
    // The three newest published games: ids 4, 3 and 2; the first is not among them.
    Object& list = *game.Find(Stats("Games"));
    ASSERT_EQ(list.ChildCount(), 3);
    EXPECT_FALSE(game.Visible(Stats("Empty")));
    const auto rows = G::O->Metrics->GetTableData<games>();
    EXPECT_EQ(rows[0]->profit_earned_times, 0);
    EXPECT_EQ(rows[4]->profit_earned_times, 0);
    // 105 × 4, 105 × 0 and 105 × 10 (9.5 goes to the even 10)
    EXPECT_EQ(rows[3]->game_earnings, 420);
    EXPECT_EQ(rows[2]->game_earnings, 0);
    EXPECT_EQ(rows[1]->game_earnings, 1050);
    EXPECT_EQ(G::O->PlayerData->money, balance + 1470);
    EXPECT_EQ(Label(game, Stats("Total/Value")).text, "<sprite name=\"Icons/Coin\"> 1470");
    EXPECT_EQ(Label(game, Stats("Month/Value")).text, "January 2023");
    Object& unrated = list.Child(1);
    EXPECT_EQ(unrated.Child("Card/Experts/Frame/Value").Get<Text>()->text,
              "<sprite name=\"Icons/ThumbsDown\"><color=#E58689>0.00</color>/10");
    EXPECT_EQ(unrated.Child("Card/Players/Frame/Value").Get<Text>()->text,
              "<sprite name=\"Icons/ThumbsDown\"><color=#E58689>0.00</color>/10");
    const std::string great = list.Child(2).Child("Card/Experts/Frame/Value").Get<Text>()->text;
    EXPECT_EQ(great, "<sprite name=\"Icons/ThumbsUp\"><color=#ACF1A8>9.50</color>/10");
    CloseStats(game);

    EndTheMonth();
    Press("MainScreen/Calendar/Button");
    EXPECT_EQ(rows[1]->game_earnings, 1050 + 525);
    CloseStats(game);
    EndTheMonth();
    Press("MainScreen/Calendar/Button");
    EXPECT_EQ(rows[1]->game_earnings, 1050 + 525 + 350);
    EXPECT_EQ(rows[1]->profit_earned_times, 3);
}

// Three games rated 95 pay 1050 each the first time; a tap on the calendar whenever the player likes would
// run down their harmonic series in a minute.
TEST_F(Release, TheCalendarOpensOneReportForEachMonthThatEndsAndATapBeforeOpensNothing) {
    PrepareSave([] {
        for (int i = 0; i < 3; ++i) Published(95);
    });
    Harness& game = Launch();
    const int balance = G::O->PlayerData->money;
    const auto TapCalendar = [&] {
        Press("MainScreen/Calendar/Button");
        const bool opened = game.Visible("MonthlyStatsWindow");
        if (opened) CloseStats(game);
        return opened;
    };
    // A new launch has no report: its month has not ended.
    EXPECT_FALSE(game.Visible("MainScreen/Calendar/ReportReady"));
    for (int tap = 0; tap < 10; ++tap) EXPECT_FALSE(TapCalendar()) << tap;
    EXPECT_EQ(G::O->PlayerData->money, balance);

    // Three minutes of play end January: the calendar shows a report, and one tap takes it.
    for (int second = 0; second < 180 && G::O->Kronos->currentMonth == 1; ++second) game.Play(1, 0.1f);
    ASSERT_EQ(G::O->Kronos->currentMonth, 2);
    EXPECT_TRUE(game.Visible("MainScreen/Calendar/ReportReady"));
    Shot("calendar-report-ready");
    Press("MainScreen/Calendar/Button");
    ASSERT_TRUE(game.Visible("MonthlyStatsWindow"));
    EXPECT_EQ(Label(game, Stats("Month/Value")).text, "January 2023");
    CloseStats(game);
    EXPECT_EQ(G::O->PlayerData->money, balance + 3 * 1050);
    EXPECT_FALSE(game.Visible("MainScreen/Calendar/ReportReady"));
    Shot("calendar-report-taken");
    for (int tap = 0; tap < 10; ++tap) EXPECT_FALSE(TapCalendar()) << tap;
    EXPECT_EQ(G::O->PlayerData->money, balance + 3 * 1050);

    // Two months that end unwatched leave one report, not two.
    EndTheMonth();
    EndTheMonth();
    EXPECT_TRUE(TapCalendar());
    EXPECT_FALSE(TapCalendar());
    EXPECT_EQ(G::O->PlayerData->money, balance + 3 * (1050 + 525));
}

TEST_F(Release, TheTakingsOfARatingOf75Are840Then420Then280) {
    PrepareSave([] { Published(75); });
    Harness& game = Launch();
    const auto row = G::O->Metrics->GetRowData<games>(1);
    for (int paid : {840, 840 + 420, 840 + 420 + 280}) {
        EndTheMonth();
        Press("MainScreen/Calendar/Button");
        EXPECT_EQ(row->game_earnings, paid);
        CloseStats(game);
    }
}

TEST_F(Release, WithNothingPublishedTheTakingsAreNothing) {
    PrepareSave([] {});
    Harness& game = Launch(540, 960, Language::Russian);
    const int balance = G::O->PlayerData->money;
    EndTheMonth();
    Press("MainScreen/Calendar/Button");
    EXPECT_EQ(G::O->PlayerData->money, balance);
    EXPECT_TRUE(game.Visible(Stats("Empty")));
    EXPECT_EQ(Label(game, Stats("Month/Value")).text, "Январь 2023");
    Shot("stats-empty-ru");
}

// A game that nothing speaks for: a genre that its platform does not care about, a theme from another
// genre, no features and not the studio's first. Its rating would be drawn from -1, 0 and 1.
TEST_F(Release, ARatingStopsAtZeroAndTheTakingsNeverGoNegative) {
    PrepareSave([] {
        for (int i = 0; i < 6; ++i) {
            AddGame([](games& row) {
                Finished(row);
                row.status = 3;
                row.genre = 3;
                row.theme = 1;
                row.features = "[]";
            });
        }
    });
    Harness& game = Launch();
    for (int id = 1; id <= 6; ++id) {
        G::O->popupGUI->MetacriticsPopup(id);
        game.Play(0.5f);
        for (Object* card : game.Find("ReviewWindow/Panel/Body/Cards")->Children()) {
            const std::string rating = card->Child("Card/Rating/Value").Get<Text>()->text;
            EXPECT_TRUE(rating == "0/10" || rating == "1/10") << rating;
            const std::string face = card->Child("Card/Portrait/Face").Get<Image>()->sprite;
            EXPECT_EQ(face.back(), '1') << face;
        }
        EXPECT_GE(G::O->Metrics->GetRowData<games>(id)->game_rating, 0);
        game.Tap("ReviewWindow/Panel/CloseButton");
        game.Play(1.3f);
    }
    const int balance = G::O->PlayerData->money;
    EndTheMonth();
    Press("MainScreen/Calendar/Button");
    EXPECT_GE(G::O->PlayerData->money, balance);
}

TEST_F(Release, TheSecondMagazineIsDrawnEvenWhenThereAreTooFew) {
    PrepareSave([] { Published(0); });
    Harness& game = Launch();
    for (int magazines : {1, 2, 40}) {
        G::O->Variables->mediaMaxID = magazines;
        G::O->popupGUI->MetacriticsPopup(1);
        game.Play(0.5f);
        std::vector<std::string> names;
        for (Object* card : game.Find("ReviewWindow/Panel/Body/Cards")->Children())
            names.push_back(card->Child("Card/Magazine").Get<Text>()->text);
        ASSERT_EQ(names.size(), 2u);
        if (magazines == 1) {
            EXPECT_EQ(names[0], "Button Masher");
            EXPECT_EQ(names[1], "Button Masher");
        }
        if (magazines == 2) {
            EXPECT_NE(names[0], names[1]);
        }
        for (const std::string& name : names) EXPECT_FALSE(name.empty());
        game.Tap("ReviewWindow/Panel/CloseButton");
        game.Play(1.3f);
    }
}

// A past game's reviews: the genre likes the theme and the platform the genre, and two features suit it,
// so the ratings lie from 6 to 8. The rating is stored the first time only.
TEST_F(Release, AStandAloneReviewStoresTheRatingOnce) {
    PrepareSave([] {
        AddGame([](games& row) {
            Finished(row);
            row.status = 3;
            row.features = "[2, 6]";
            row.bugs_found = 5;
        });
    });
    Harness& game = Launch();
    const auto row = G::O->Metrics->GetRowData<games>(1);
    G::O->popupGUI->MetacriticsPopup(1);
    game.Play(0.5f);
    EXPECT_TRUE(game.Visible("ReviewWindow/Panel/Body/Cards/Review"));
    int sum = 0;
    for (Object* card : game.Find("ReviewWindow/Panel/Body/Cards")->Children()) {
        const std::string rating = card->Child("Card/Rating/Value").Get<Text>()->text;
        ASSERT_TRUE(rating == "6/10" || rating == "7/10" || rating == "8/10") << rating;
        sum += rating[0] - '0';
        EXPECT_EQ(card->Child("Card/Cons/Lines").Get<Text>()->text.find("Crawling with bugs"),
                  std::string::npos)
            << "the stand-alone reviews say nothing of bugs";
    }
    EXPECT_EQ(row->game_rating, 5 * sum);
    game.Tap("ReviewWindow/Panel/CloseButton");
    game.Play(1.3f);
    row->game_rating = 33;
    G::O->popupGUI->MetacriticsPopup(1);
    game.Play(0.5f);
    EXPECT_EQ(row->game_rating, 33);
}

// The player's own words are shown as typed wherever the game's name appears, and fit.
TEST_F(Release, AGameNameIsShownAsTypedEverywhere) {
    const std::string name =
        "<color=#FF0000>Red</color> @studio_name <b>Legends</b> of the Extraordinarily Long Title Edition";
    PrepareSave([&] {
        G::O->Metrics->SetVariable("studio_name", "Tiny Owl");
        AddGame([&](games& row) {
            Finished(row);
            row.game_name = name;
            row.features = "[2]";
        });
    });
    Harness& game = Launch();
    Text& title = Label(game, "PublishingWindow/Panel/Body/GameInfo/Name");
    EXPECT_FALSE(title.richText);
    EXPECT_FALSE(title.Overflows());
    // Cut short to fit, but with its own words.
    ASSERT_TRUE(title.text.ends_with("…")) << title.text;
    EXPECT_EQ(name.rfind(title.text.substr(0, title.text.size() - std::string("…").size()), 0), 0u)
        << title.text;
    EXPECT_EQ(title.text.rfind("<color=#FF0000>", 0), 0u) << title.text;
    G::O->popupGUI->MetacriticsPopup(1);
    game.Play(0.5f);
    Text& header = Label(game, "ReviewWindow/Panel/Body/Game/Name");
    EXPECT_FALSE(header.richText);
    EXPECT_FALSE(header.Overflows());
    for (Object* card : game.Find("ReviewWindow/Panel/Body/Cards")->Children()) {
        Text& review = *card->Child("Card/Text").Get<Text>();
        EXPECT_FALSE(review.richText);
        EXPECT_FALSE(review.Overflows()) << review.text;
        // The game's name keeps its own words: its "@studio_name" is not the studio's.
        EXPECT_EQ(review.text.find("Red</color> Tiny Owl"), std::string::npos) << review.text;
        if (review.text.find("Red") != std::string::npos) {
            EXPECT_NE(review.text.find("<color=#FF0000>Red</color>"), std::string::npos) << review.text;
        }
    }
    Shot("long-name-reviews");
}

}  // namespace
