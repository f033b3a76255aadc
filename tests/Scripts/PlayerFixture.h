#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Globals/AdsAgent.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/DoNotDestroy.h"
#include "Globals/Global.h"
#include "Globals/HTTPClient.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/SqlAccess.h"
#include "Globals/Variables.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Platform/Sql/SqlConnection.h"
#include "Platform/Sql/SqlValue.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"
#include "devices/TestDevices.h"

// The services that the player record stands on, as the globals scene sets them up, over a save folder
// of the test's own. `Launch` is one run of the game, and a second call is the next run over the same save.
// An error that the test did not take with `TakeErrors` fails it.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
            log.emplace_back(text);
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
    }
    ~PlayerTest() override {
        world.reset();
        EXPECT_TRUE(errors.empty()) << "Unexpected error: " << errors.front();
        Log::SetSink(previousSink);
    }

    // Builds the globals; `beforeStart` may change the save before the player record starts.
    void Launch(const std::function<void()>& beforeStart = {}) {
        world.reset();
        world = std::make_unique<World>(devices, 1);
        world->Build([] {
            Object& globals = Object::Create("Globals");
            globals.Add<DoNotDestroy>();
            Global& global = globals.Add<Global>();
            global.Settings = globals.Add<Settings>();
            global.Variables = globals.Add<Variables>();
            Object& database = globals.AddChild("Metrics");
            database.Add<SqlAccess>().fileName = "metrics.bytes";
            DataManager& metrics = database.Add<DataManager>();
            metrics.dataTypesNamespace = "MetricsTypes";
            metrics.enableDataCaching = true;
            metrics.dataVariablesDeclaration = MetricsTypes::SavedVariables();
            global.Metrics = metrics;
            Object& texts = globals.AddChild("Texts");
            SqlAccess& shipped = texts.Add<SqlAccess>();
            shipped.fileName = "texts.db";
            shipped.place = SqlAccess::Place::Shipped;
            DataManager& textTables = texts.Add<DataManager>();
            textTables.dataTypesNamespace = "L10nTypes";
            textTables.isReadOnly = true;
            LocalizationManager& l10n = texts.Add<LocalizationManager>();
            l10n.supportedLanguages = {Language::English, Language::Russian};
            global.L10n = l10n;
            Object& audio = globals.AddChild("SimpleAudioManager");
            audio.Add<AudioSource>();
            SimpleAudioManager& sounds = audio.Add<SimpleAudioManager>();
            sounds.audioClips = {"DevelopmentIsComplete"};
            global.SimpleAudioManager = sounds;
            global.SceneLoader = globals.AddChild("SceneLoader").Add<SceneLoader>();
            global.HTTPClient = globals.AddChild("HTTPClient").Add<HTTPClient>();
            global.AdsAgent = globals.AddChild("AdsAgent").Add<AdsAgent>();
            global.PlayerData = globals.AddChild("PlayerData").Add<PlayerData>();
            global.Kronos = globals.AddChild("Kronos").Add<Kronos>();
        });
        if (beforeStart) beforeStart();
        Play(1);
    }

    void Play(int frames, float seconds = 0.1f) {
        for (int i = 0; i < frames; ++i) world->Step(seconds);
    }
    // Plays short frames in real time until `done` holds, for at most five seconds; then a few more, so
    // that anything the last reply set off has happened too.
    bool PlayUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            world->Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const bool held = done();
        for (int i = 0; i < 10; ++i) {
            world->Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return held;
    }

    static PlayerData& Player() { return *G::O->PlayerData; }
    static DataManager& Metrics() { return *G::O->Metrics; }
    static double Saved(const std::string& name) { return Metrics().GetVariable(name).number; }
    // The saved number as the file holds it, past every cache.
    static double StoredNumber(const std::string& name) {
        SqlConnection& sql = Metrics().Owner().Get<SqlAccess>()->Connection();
        return NumberOf(
            sql.Query("SELECT number FROM Variables WHERE name = '" + name + "'").rows.at(0).at(0));
    }
    // A game with every target at `target`.
    static std::shared_ptr<MetricsTypes::games> AddGame(int status, int target) {
        auto game = std::make_shared<MetricsTypes::games>();
        game->status = status;
        game->code_target = game->art_target = game->notes_target = game->script_target = target;
        game->code_server_target = game->art_3d_target = target;
        Metrics().AddRowData(game);
        return game;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    int LinesWith(const std::string& part) const {
        int found = 0;
        for (const std::string& line : log) found += line.find(part) != std::string::npos;
        return found;
    }

    TestDevices devices;
    std::unique_ptr<World> world;
    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    Log::Sink previousSink;
};
