// Every screen of the new-game wizard and its confirmation, drawn on a phone and on a wide window in both
// languages: no text spills out of its frame. The frames are saved for a look.

#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Tutorial/LeaveTutorial.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

namespace {

// The parameter holds width, height and language. The harness is local to the test, not a member,
// so the helper reaches the labels by name through the current scene.
class NewGameWindow : public testing::TestWithParam<std::tuple<int, int, Language>> {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // Every label in sight is whole.
    void ExpectNothingSpills(const std::string& screen) {
        for (Text* label : FindByName("PopupCanvas")->GetAllInChildren<Text>()) {
            // Hidden screens and empty labels are passed over, so each call judges only what the
            // wizard shows at that moment.
            if (!label->Owner().IsActive() || label->text.empty()) continue;
            // The typed name scrolls inside its own clipped frame.
            if (label->Owner().Path().find("GameName") != std::string::npos) continue;
            EXPECT_FALSE(label->Overflows())
                << screen << ": " << label->Owner().Path() << " \"" << label->text << "\"";
        }
    }
};

TEST_P(NewGameWindow, EveryScreenFitsItsWords) {
    const auto [width, height, language] = GetParam();
    Harness game({.width = width, .height = height});
    const HarnessScreen screen(game, width, height, HarnessScreen::OnRequest);
    // The harness was made without a scene, so the language can be set before Boot is loaded and
    // builds its labels.
    game.devices.language = language;
    SceneManager::Current().Load("Boot");
    game.Play(3);
    LeaveTutorial(game);
    // Workers with dictionary ids 1 to 3 join once the tutorial has been left.
    for (const int desk : {1, 2, 3}) {
        auto worker = std::make_shared<MetricsTypes::workers>();
        worker->worker_dict_id = desk;
        G::O->Metrics->AddRowData(worker);
    }
    PlayerData& player = *G::O->PlayerData;
    // changeBalance takes a difference, so this lands on 900 whatever the player had: from 250 it
    // adds 650.
    player.changeBalance(900 - player.money);
    // The conditions are checked again only after the workers and the money are in place, and the
    // bar is refreshed after that.
    player.checkNewGameConditions();
    G::O->mainGUI->updateBar();
    game.Play(0.2f);

    const std::string tag = std::to_string(width) + "x" + std::to_string(height) +
                            (language == Language::Russian ? "-ru" : "-en");
    // The words are checked before the picture is saved, and the same name marks both the failure
    // message and the file.
    const auto shot = [&](const std::string& name) {
        ExpectNothingSpills(name);
        game.SaveFrame("/tmp/wizard-" + tag + "-" + name + ".png");
    };
    // The wait lets the next screen settle before it is judged; taps that only open a confirmation
    // pass a shorter one, and confirming passes a longer one.
    const auto step = [&](const std::string& path, float seconds = 1.1f) {
        game.Tap(path);
        game.Play(seconds);
    };
    step("StartGameButton");
    EXPECT_TRUE(game.Visible("Computer/HelpArrow")) << "the studio's first game";
    shot("1-platform");
    step("Computer");
    shot("2-model");
    step("Model1");
    shot("3-genre");
    // This genre leads to the locked button, so the refusal is seen first; Genre3 then leads to
    // the one that confirms.
    step("Genre4", 0.6f);
    shot("3-confirm-missing");
    step("LockedButton", 1.6f);
    step("Genre3", 0.6f);
    shot("3-confirm-genre");
    step("ConfirmButton", 1.6f);
    step("Theme12", 0.6f);
    shot("4-confirm-theme");
    step("ConfirmButton", 1.6f);
    step("Feature7", 0.3f);
    shot("5-features");
    step("NextButton");
    shot("6-summary");
    step("GameName", 0.2f);
    // Sixty wide letters and a tagged word make 72 characters. The field itself is exempt from the
    // check, but the other labels on the summary are not.
    game.Type(std::string(60, 'W') + " <b>bold</b>");
    game.Play(0.6f);
    shot("6-summary-named");
    step("CreateGameButton", 1.5f);
    // Saved without the spill check, which looks only below the popup canvas, while this picture
    // is of the main screen.
    game.SaveFrame("/tmp/wizard-" + tag + "-7-main-screen.png");
    EXPECT_TRUE(game.Visible("ActiveGameBlock"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NewGameWindow,
                         testing::Values(std::tuple(540, 960, Language::English),
                                         std::tuple(540, 960, Language::Russian),
                                         std::tuple(1280, 720, Language::English),
                                         std::tuple(1280, 720, Language::Russian)));

}  // namespace
