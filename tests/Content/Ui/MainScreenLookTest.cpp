// The main screen with a game in development, three requests and the tutorial's card over it, drawn on
// tall, usual and wide screens in both languages: everything is on the screen, big enough to hit and to read,
// and no two controls lie on one another. Each picture is saved for a look.

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Content/Ui/Theme.h"
#include "Content/Ui/WindowFits.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

namespace {

// One case of the suite. It stays a plain aggregate so that the list at the end can write
// Shape{540, 960, Language::English}.
struct Shape {
    int width;
    int height;
    Language language;
};

// Builds the busy main screen by writing rows straight into the game's tables and then asking the
// interface to refresh. Both tests start from that state and share CheckFits, which measures
// whatever is active below a named object.
class MainScreenLook : public testing::TestWithParam<Shape> {
protected:
    // Runs once, ahead of the first fixture, because the harness member already names the Boot
    // scene when it is constructed.
    static void SetUpTestSuite() { RegisterGame(); }

    MainScreenLook() {
        // The language has to be in place before the boot scene plays, and the objects behind G::O
        // are used only after those 2.5 seconds.
        game.devices.language = GetParam().language;
        game.Play(2.5f);
        DataManager& metrics = *G::O->Metrics;
        auto development = std::make_shared<MetricsTypes::games>();
        development->status = 1;
        development->game_name = "Tofu Racer Deluxe";
        development->game_icon = 1;
        // Work is left part done, so the bars have both a filled and an empty part: code stands at
        // 14 of 20 and art at 3 of 12.
        development->code_current = 14;
        development->code_target = 20;
        development->art_current = 3;
        development->art_target = 12;
        development->code_server_target = 8;
        development->art_3d_current = 1;
        development->art_3d_target = 6;
        development->script_current = 2;
        development->script_target = 5;
        metrics.AddRowData(development);
        // The table and the player share this one row, so a change made through either is seen by
        // both.
        G::O->PlayerData->currentGame = development;
        // Seven digits make the balance a wide number for its label to hold.
        G::O->PlayerData->changeBalance(1234567);
        const int now = static_cast<int>(World::Current().devices.unixTime());
        // Deadlines are kept as text. Two are unix times 95 and 40 seconds ahead, so they have not
        // passed when the second played below is over; the other holds -1 instead of a time.
        const std::vector<std::pair<std::string, std::string>> requests = {
            {std::to_string(now + 95), "Coffee"}, {"-1", "ToiletRoll"}, {std::to_string(now + 40), "Fire"}};
        // Desks count from 1 and the list from 0, so desk 3 takes requests[2], the one with
        // "Fire".
        for (int desk = 1; desk <= 3; ++desk) {
            auto row = std::make_shared<MetricsTypes::worker_requests>();
            row->id = desk;
            row->worker_id = desk;
            row->deadline = requests[desk - 1].first;
            row->reason = requests[desk - 1].second;
            metrics.AddRowData(row);
        }
        // The rows were added without the interface taking part, so the bar and the employee block
        // are refreshed by hand, and a second is played before anything is measured.
        G::O->mainGUI->updateBar();
        G::O->mainGUI->UpdateEmployeeBlock();
        game.Play(1);
    }

    // Each label that shows something, and each button.
    template <class T>
    static std::vector<T*> Shown(const std::string& root) {
        std::vector<T*> shown;
        for (T* item : FindByName(root)->template GetAllInChildren<T>()) {
            // Inactive items are not drawn, and could fail the size or overlap checks without a
            // player ever seeing them.
            if (item->Owner().IsActive()) shown.push_back(item);
        }
        return shown;
    }

    // The root must name an object that is in the scene at the time of the call.
    void CheckFits(const std::string& root) {
        const Rect screen = Screen::Current().Area();
        // Half a unit of slack on each side absorbs rounding, so a control flush with the screen's
        // edge still passes.
        const auto inside = [&](const Rect& area) {
            return area.min.x >= screen.min.x - 0.5f && area.min.y >= screen.min.y - 0.5f &&
                   area.max.x <= screen.max.x + 0.5f && area.max.y <= screen.max.y + 0.5f;
        };
        std::vector<Rect> controls;
        for (Button* button : Shown<Button>(root)) {
            const Rect area = button->Owner().Rectangle()->WorldRect();
            // Checking the shorter side covers both.
            EXPECT_GE(std::min(area.Size().x, area.Size().y), theme::minTouch - 0.5f)
                << button->Owner().Path();
            EXPECT_TRUE(inside(area)) << button->Owner().Path();
            // Each button is compared with those before it and added only afterwards, so every
            // pair is tested once and none against itself: four buttons make 0 + 1 + 2 + 3 = 6
            // comparisons.
            for (const Rect& other : controls) {
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Touching edges count as apart: 0 to 100 and 100 to 200 pass.
                const bool apart = area.max.x <= other.min.x || other.max.x <= area.min.x ||
                                   area.max.y <= other.min.y || other.max.y <= area.min.y;
                EXPECT_TRUE(apart) << button->Owner().Path() << " lies on another control";
            }
            controls.push_back(area);
        }
        for (Text* label : Shown<Text>(root)) {
            if (label->text.empty()) continue;
            EXPECT_FALSE(label->Overflows()) << label->Owner().Path() << ": " << label->text;
            EXPECT_GE(label->ShownSize(), theme::minTextSize) << label->Owner().Path();
            EXPECT_TRUE(inside(label->Owner().Rectangle()->WorldRect())) << label->Owner().Path();
        }
    }

    // The shape and language go into the name so that cases don't overwrite each other:
    // "main-screen" at 444 by 1040 in Russian becomes /tmp/main-screen-444x1040-ru.png. English
    // adds no suffix.
    std::string Picture(const std::string& what) const {
        return "/tmp/" + what + "-" + std::to_string(GetParam().width) + "x" +
               std::to_string(GetParam().height) + (GetParam().language == Language::Russian ? "-ru" : "") +
               ".png";
    }

    // The harness must be declared before the screen, which is constructed from it.
    Harness game{{.scene = "Boot", .width = GetParam().width, .height = GetParam().height}};
    HarnessScreen screen{game, GetParam().width, GetParam().height, HarnessScreen::OnRequest};
};

TEST_P(MainScreenLook, TheScreenFitsEveryShape) {
    CheckFits("MainScreen");
    // All four bars of a game that needs every kind of work stay inside its block.
    const Rect block = FindByName("ActiveGameBlock")->Rectangle()->WorldRect();
    for (Object* bar : FindByName("Bars")->Children()) {
        const Rect area = bar->Rectangle()->WorldRect();
        EXPECT_TRUE(block.Contains(area.min) && block.Contains(area.max)) << bar->Name();
    }
    // Drawing is switched on only for the frame that is saved; the measurements above don't need
    // it.
    game.drawing = true;
    game.Step(1.0f / 60);
    game.SaveFrame(Picture("main-screen"));
}

// The card of every step: the tip, its picture and its button whole, apart and on the card.
TEST_P(MainScreenLook, TheTutorialCardFitsAtEveryStep) {
    G::O->Metrics->SetVariable("tutorial_step", 11);
    for (int step = 1; step <= 11; ++step) {
        G::O->popupGUI->TutorialStepPopup(step);
        game.Play(1);
        CheckFits("TutorialCard");
        Object& card = *FindByName("TutorialCard");
        ExpectWindowFits(card, "step " + std::to_string(step));
        // One step's card is enough for a picture, and drawing goes off again so that the
        // remaining steps run without it.
        if (step == 8) {
            game.drawing = true;
            game.Step(1.0f / 60);
            game.SaveFrame(Picture("tutorial-card"));
            game.drawing = false;
        }
        // The old card is destroyed and given a moment to go, so that the next lookup by name
        // finds the new step's card.
        card.Destroy();
        game.Play(0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreenLook,
                         testing::Values(Shape{540, 960, Language::English},
                                         Shape{444, 1040, Language::Russian},
                                         Shape{720, 960, Language::English},
                                         Shape{540, 960, Language::Russian},
                                         Shape{1280, 720, Language::Russian}));

}  // namespace
