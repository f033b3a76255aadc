// The start of the game: the boot scene, the globals scene with its services, and the loading screen that
// covers the screen until the office is there.

#include <algorithm>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/AdsAgent.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/Events/EventsServer.h"
#include "Globals/Events/PlayerEvent.h"
#include "Globals/Events/TestEvent.h"
#include "Globals/Global.h"
#include "Globals/HTTPClient.h"
#include "Globals/Loading/LoadingProgress.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/Variables.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Platform/Files.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

namespace {

// The real start, from the boot scene to the office.
class Start : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    static bool Loaded(const std::string& scene) { return SceneManager::Current().IsLoaded(scene); }
};

TEST_F(Start, BootGoesThroughTheGlobalsAndTheLoadingScreenToTheOfficeWithMusic) {
    Harness game({.scene = "Boot"});
    game.Step(1.0f / 60);
    ASSERT_TRUE(Loaded("Main"));
    ASSERT_NE(G::O, nullptr);
    Global& global = *G::O;
    EXPECT_TRUE(global.Settings && global.Variables && global.Dictionary && global.Metrics &&
                global.EventsServer && global.SceneLoader && global.SimpleAudioManager && global.HTTPClient &&
                global.AdsAgent && global.L10n);
    EXPECT_FALSE(global.mainGUI || global.popupGUI);

    game.Play(0.1f);
    EXPECT_TRUE(Loaded("LoadingScene"));
    EXPECT_TRUE(game.Visible("LoadingScene/Title"));
    EXPECT_TRUE(global.SceneLoader->IsBusy());

    game.Play(2);
    EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    EXPECT_FALSE(Loaded("Boot") || Loaded("Main") || Loaded("LoadingScene"));
    EXPECT_EQ(FindByName("LoadingScene"), nullptr);
    EXPECT_NE(FindByName("Main Camera"), nullptr);
    EXPECT_FALSE(global.SceneLoader->IsBusy());
    // The services outlive the scene that made them.
    EXPECT_EQ(G::O, &global);
    EXPECT_TRUE(global.Settings && global.Metrics && global.SceneLoader && global.SimpleAudioManager &&
                global.AdsAgent);
    EXPECT_EQ(global.Metrics->GetVariable("money").number, 1700);
    EXPECT_FALSE(global.Dictionary->GetTableData<DictTypes::Platforms>().empty());
    EXPECT_EQ(global.L10n->lang(), Language::English);
    EXPECT_EQ(global.L10n->GetText("month_1"), "January");
    EXPECT_EQ(global.L10n->GetText<L10nTypes::Ganres>(1), "Arcade");

    int tunes = 0;
    for (const auto& [voice, playback] : game.devices.sounds.playing) {
        if (playback.streamed && playback.clip.starts_with("Music")) ++tunes;
    }
    EXPECT_EQ(tunes, 1);
    // Every sound that the manager knows is a baked clip.
    const SimpleAudioManager& sounds = *G::O->SimpleAudioManager;
    for (const auto* names : {&sounds.audioClips, &sounds.musicTracks}) {
        for (const std::string& name : *names) {
            EXPECT_TRUE(FileExists(game.devices.assetFolder + "/audio/" + name + ".ogg")) << name;
        }
    }
    G::O->SimpleAudioManager->PlayOneShot("Payment");
    EXPECT_EQ(game.devices.sounds.TimesPlayed("Payment"), 1);
}

TEST_F(Start, TheEventBusCarriesEachTypeOfEventInTheOffice) {
    Harness game({.scene = "Boot"});
    game.Play(2);
    ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
    EventsServer& bus = *G::O->EventsServer;
    std::vector<std::string> heard;
    bus.AddListener<PlayerEvent>(
        [&](const PlayerEvent& event) { heard.push_back(std::to_string(event.level)); });
    const int phases =
        bus.AddListener<TestEvent>([&](const TestEvent& event) { heard.push_back(event.phase); });
    PlayerEvent newLevel;
    newLevel.level = 2;
    bus.Invoke(newLevel);
    bus.Invoke(TestEvent{});
    bus.RemoveListener<TestEvent>(phases);
    bus.Invoke(TestEvent{});
    EXPECT_EQ(heard, (std::vector<std::string>{"2", "began"}));
}

// Saved for a look: the loading screen halfway, over the office that loads behind it, on a phone's usual
// screen, a tall one and a wide one.
class LoadingScreen : public Start, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LoadingScreen, ShowsTheLogoTitleAndAFillingBarOverTheWholeScreen) {
    const auto [width, height] = GetParam();
    Harness game({.scene = "Boot", .width = width, .height = height});
    const HarnessScreen screen(game, width, height, HarnessScreen::OnRequest);

    while (!FindByName("LoadingScene")) game.Step(1.0f / 60);
    LoadingProgress& progress = FindByName("LoadingScene")->Require<LoadingProgress>();
    while (progress.bar->fillAmount < 0.5f) game.Step(1.0f / 60);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    game.SaveFrame("/tmp/loading-screen-" + size + ".png");
    const Picture half = game.read();

    // The colour at a point in layout units from the centre of the screen, +Y up.
    const float scale = std::min(width / 1080.0f, height / 1920.0f);
    const auto at = [&](const Picture& picture, Vec2 point) {
        const int x = std::clamp(static_cast<int>(width / 2.0f + point.x * scale), 0, width - 1);
        const int y = std::clamp(static_cast<int>(height / 2.0f - point.y * scale), 0, height - 1);
        const uint8_t* pixel = &picture.rgba[(size_t(y) * width + x) * 4];
        return Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    };
    // Deep blue from edge to edge, so the office stays hidden.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1)}) {
        EXPECT_EQ(at(half, corner * Vec2(width, height) / scale), Rgb(0x2B3566));
    }
    // The bar is gold where it has filled and dark beyond.
    EXPECT_EQ(at(half, {-300, -480}), Rgb(0xFFC83D));
    EXPECT_NE(at(half, {300, -480}), Rgb(0xFFC83D));
    // The logo's pale game pad stands at its centre, far brighter than the backdrop.
    const Color logo = at(half, {0, 240});
    EXPECT_GT(std::min({logo.r, logo.g, logo.b}), 0.6f);
    EXPECT_FALSE(FindByName("Title")->Require<Text>().Overflows());
    EXPECT_EQ(progress.Target(), 1.0f);

    game.Play(2);
    game.SaveFrame("/tmp/loading-screen-" + size + "-after.png");
    const Picture after = game.read();
    // Gone, it leaves the office in sight, above the tutorial's first card.
    EXPECT_NE(at(after, {0, 700}), Rgb(0x2B3566));
    EXPECT_NE(at(after, {-300, -480}), Rgb(0xFFC83D));
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreen,
                         testing::Values(std::pair(540, 960), std::pair(450, 1050), std::pair(720, 960)));

}  // namespace
