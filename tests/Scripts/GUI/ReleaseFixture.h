#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Kronos.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

// A studio's save made in a first run of the game, with the rows that a test puts into it, and the next
// run of the game over that save, in which the player only taps.
class Release : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    // The first run: the office is there, then `rows` go into the save and the game ends.
    void PrepareSave(const std::function<void()>& rows) {
        Harness first({.saveFolder = save.Path()});
        SceneManager::Current().Load("Boot");
        first.Play(3);
        rows();
        first.Play(0.1f);
    }

    // The next run, drawn so that frames can be saved, on a screen of that size and in that language.
    Harness& Launch(int width = 540, int height = 960, Language language = Language::English) {
        screen.reset();
        game.reset();
        game = std::make_unique<Harness>(
            HarnessOptions{.width = width, .height = height, .saveFolder = save.Path()});
        game->devices.language = language;
        screen = std::make_unique<HarnessScreen>(*game, width, height, HarnessScreen::OnRequest);
        SceneManager::Current().Load("Boot");
        game->Play(3);
        return *game;
    }

    void TearDown() override {
        screen.reset();
        game.reset();
    }

    // Taps a button and waits out its little delay.
    void Press(const std::string& path) {
        game->Tap(path);
        game->Play(0.3f);
    }

    // Runs the calendar over the last moment of its month, whose end makes a monthly report ready.
    void EndTheMonth() {
        Kronos& calendar = *G::O->Kronos;
        calendar.currentMonthProgress = static_cast<float>(calendar.monthDurationSecs) - 0.5f;
        game->Play(1);
    }

    void Shot(const std::string& name) {
        game->draw();
        game->SaveFrame("/tmp/release-" + name + ".png");
    }

public:
    static std::shared_ptr<MetricsTypes::games> AddGame(
        const std::function<void(MetricsTypes::games&)>& fill) {
        auto row = std::make_shared<MetricsTypes::games>();
        fill(*row);
        G::O->Metrics->AddRowData(row);
        return row;
    }

    // A game on the computer whose targets are met: 60 code, 40 art and 5 notes.
    static void Finished(MetricsTypes::games& row) {
        row.status = 1;
        row.game_icon = 1;
        row.game_name = "Meteor Mop";
        row.code_current = row.code_target = 60;
        row.art_current = row.art_target = 40;
        row.notes_current = row.notes_target = 5;
        row.platform = 1;
        row.genre = 1;
        row.theme = 1;
    }

protected:
    static Text& Label(Harness& game, const std::string& path) { return *game.Find(path)->Get<Text>(); }

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
    std::unique_ptr<HarnessScreen> screen;
};
