// The start of the game: the boot scene, the globals scene with its services, and the loading screen that
// covers the screen until the office is there.

#include <gtest/gtest.h>

#include "Content/Scenes/Globals.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SunLight.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiRenderer.h"
#include "Globals/AdsAgent.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/Global.h"
#include "Globals/HTTPClient.h"
#include "Globals/Loading/LoadingProgress.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/Variables.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Platform/Files.h"
#include "Platform/OffscreenContext.h"
#include "harness/Harness.h"

namespace {

// The real start with a stand-in for the office, which is a floor, a camera and a sun.
class Start : public testing::Test {
protected:
    Start() {
        RegisterGlobals();
        RegisterScene("Main Office", [] {
            Object& camera = Object::Create("Office Camera");
            camera.SetPosition({0, 9, -9});
            camera.LookAt(Vec3(0));
            camera.Add<Camera>().background = Rgb(0xBFE3F7);
            Object::Create("Sun").Add<SunLight>();
            Object::Create("Floor").Add<MeshRenderer>().mesh =
                MeshBuilder().Box({0, -0.1f, 0}, {20, 0.2f, 20}, Rgb(0xE8C99B), 0).Build();
        });
    }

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
    EXPECT_NE(FindByName("Office Camera"), nullptr);
    EXPECT_FALSE(global.SceneLoader->IsBusy());
    // The services outlive the scene that made them.
    EXPECT_EQ(G::O, &global);
    EXPECT_TRUE(global.Settings && global.Metrics && global.SceneLoader && global.SimpleAudioManager &&
                global.AdsAgent);
    EXPECT_EQ(global.Metrics->GetVariable("money").number, 500);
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

// Saved for a look: the loading screen halfway, over the office that loads behind it.
TEST_F(Start, TheLoadingScreenShowsTheLogoTitleAndAFillingBar) {
    OffscreenContext context{540, 960};
    WorldRenderer worldRenderer;
    UiRenderer uiRenderer;
    Harness game({.scene = "Boot"});
    game.draw = [&] {
        worldRenderer.Draw();
        uiRenderer.Draw();
    };
    game.read = [&] { return worldRenderer.ReadPixels(); };

    while (!FindByName("LoadingScene")) game.Step(1.0f / 60);
    LoadingProgress& progress = FindByName("LoadingScene")->Require<LoadingProgress>();
    Image& bar = *progress.bar;
    while (bar.fillAmount < 0.5f) game.Step(1.0f / 60);
    game.SaveFrame("/tmp/loading-screen.png");
    const Picture half = worldRenderer.ReadPixels();

    const auto at = [&half](float x, float y) {
        const int px = static_cast<int>(x * half.width), py = static_cast<int>((1 - y) * half.height);
        const uint8_t* pixel = &half.rgba[(size_t(py) * half.width + px) * 4];
        return Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    };
    // Deep blue from edge to edge; the office stays hidden.
    EXPECT_EQ(at(0.02f, 0.02f), Rgb(0x2B3566));
    EXPECT_EQ(at(0.98f, 0.98f), Rgb(0x2B3566));
    // The bar is gold where it has filled and dark beyond.
    const float barY = 0.5f - 480.0f / 1920;
    EXPECT_EQ(at(0.5f - 0.3f, barY), Rgb(0xFFC83D));
    EXPECT_NE(at(0.5f + 0.3f, barY), Rgb(0xFFC83D));
    EXPECT_EQ(progress.Target(), 1.0f);

    game.Play(2);
    game.SaveFrame("/tmp/loading-screen-after.png");
    const Picture after = worldRenderer.ReadPixels();
    // Gone, it leaves the office in sight.
    for (const size_t pixel : {size_t(0), after.rgba.size() / 8 * 4 + 200}) {
        const uint8_t* rgb = &after.rgba[pixel];
        EXPECT_NE(Rgb(rgb[0] << 16 | rgb[1] << 8 | rgb[2]), Rgb(0x2B3566));
    }
}

}  // namespace
