// The release windows as a player sees them on a tall phone and a wide desktop window, in English and in
// Russian: every screen of publishing, the reviews and the monthly takings keep their words inside their
// boxes, at a readable size, apart from each other and on the screen. Each screen is saved for a look.

#include <fmt/format.h>

#include "Content/Ui/WindowFits.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/ReleaseFixture.h"

namespace {

using MetricsTypes::games;

struct Shape {
    int width;
    int height;
    Language language;
};

class ReleaseLayout : public Release, public testing::WithParamInterface<Shape> {
protected:
    void CheckFits(const std::string& windowName, const std::string& screen) {
        Object* window = game->Find(windowName);
        ASSERT_NE(window, nullptr) << windowName;
        ExpectWindowFits(*window, screen);
    }

    void See(const std::string& windowName, const std::string& screen) {
        game->Play(0.5f);
        CheckFits(windowName, screen);
        const Shape& look = GetParam();
        Shot(fmt::format("{}-{}x{}-{}", screen, look.width, look.height,
                         look.language == Language::Russian ? "ru" : "en"));
    }
};

TEST_P(ReleaseLayout, EveryScreenFits) {
    PrepareSave([] {
        G::O->Metrics->SetVariable("studio_name", "Tiny Owl");
        // An earlier hit, for the takings, and a game of many features with all its bugs left.
        AddGame([](games& row) {
            Finished(row);
            row.status = 3;
            row.game_rating = 85;
            row.genre = 2;
            row.theme = 5;
            row.game_name = "Crate Expectations";
        });
        AddGame([](games& row) {
            Finished(row);
            row.game_name = "Meteor Mop: The Extraordinarily Long Director's Cut Edition";
            row.features = "[2, 6, 9, 12, 15, 3]";
        });
    });
    const Shape& look = GetParam();
    Launch(look.width, look.height, look.language);
    const std::string body = "PublishingWindow/Panel/Body/";
    See("PublishingWindow", "0-features");
    Press(body + "Features/ContinueButton");
    See("PublishingWindow", "1-polish");
    game->Play(5.8f);
    See("PublishingWindow", "3-bug-check");
    game->Play(3);
    See("PublishingWindow", "4-bug-result");
    Press(body + "BugResult/ContinueButton");
    See("PublishingWindow", "5-reviews");
    Press(body + "Reviews/ContinueButton");
    See("PublishingWindow", "6-press");
    Press(body + "Press/ContinueButton");
    See("PublishingWindow", "7-summary");
    Press(body + "Summary/ContinueButton");
    game->Play(1.2f);

    EndTheMonth();
    Press("MainScreen/Calendar/Button");
    See("MonthlyStatsWindow", "stats");
    game->Tap("MonthlyStatsWindow/Panel/Body/OkButton");
    game->Play(1.3f);
    G::O->popupGUI->MetacriticsPopup(2);
    See("ReviewWindow", "reviews");
}

INSTANTIATE_TEST_SUITE_P(Looks, ReleaseLayout,
                         testing::Values(Shape{540, 960, Language::English},
                                         Shape{540, 960, Language::Russian},
                                         Shape{1280, 720, Language::English},
                                         Shape{1280, 720, Language::Russian}));

}  // namespace
