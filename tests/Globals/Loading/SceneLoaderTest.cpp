// Scene switches after the globals scene: through the loading scene, with its progress and its busy rule,
// and directly; and the globals scene's hop to the next scene.

#include <utility>

#include <gmock/gmock.h>

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Globals/DoNotDestroy.h"
#include "Globals/Global.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/Loading/_SceneLoader.h"
#include "Globals/onGlobalsLoaded.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// A small globals scene "Start" holding the loader, with "Office", "Rebirth" and the loading scene to go to.
class Switching : public GlobalsFixture {
protected:
    Switching() {
        // The builder runs at each load of "Start" and reads loadingSceneName and next at that
        // moment, so a test must set them before it calls Start.
        RegisterScene("Start", [this] {
            Object& globals = Object::Create("Globals");
            // Keeps the globals object, and the loader below it, alive when "Start" is unloaded.
            // "Lobby" has no such component and shows by its absence that the scene is gone.
            globals.Add<DoNotDestroy>();
            Global& global = globals.Add<Global>();
            SceneLoader& made = globals.AddChild("SceneLoader").Add<SceneLoader>();
            made.loadingSceneName = loadingSceneName;
            // One second, or ten of the 0.1 s frames that Play steps by default.
            made.delayBeforHideLoadingScene = 1;
            global.SceneLoader = made;
            Object::Create("Lobby");
            if (next) {
                onGlobalsLoaded& hop = Object::Create("Hop").Add<onGlobalsLoaded>();
                hop.nextSceneIndex = next->first;
                // The enum value itself is the index of the entry that gets the scene's name.
                hop.scenesIndexes[static_cast<size_t>(next->first)] = next->second;
            }
        });
        for (const char* scene : {"Office", "Rebirth", "LoadingScene"}) {
            // Captures the pointer by value: the loop variable ends with each round, but the
            // string literal stays.
            RegisterScene(scene, [scene] { Object::Create(std::string(scene) + " Root"); });
        }
    }

    SceneLoader& Start() {
        world.Scenes().Load("Start");
        Play(1);
        // The loader lives under the kept globals, so the reference stays usable after "Start" is
        // gone. The listeners are added only now, so the arrival in "Start" itself is not
        // recorded.
        SceneLoader& found = *G::O->SceneLoader;
        found.OnSceneChanged.Listen(
            [this](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
        found.ProgressListeners.Listen(
            [this](const std::string& scene, float progress) { progress_.emplace_back(scene, progress); });
        return found;
    }

    bool Loaded(const std::string& scene) { return world.Scenes().IsLoaded(scene); }
    static bool Exists(const std::string& name) { return FindByName(name) != nullptr; }

    std::string loadingSceneName = "LoadingScene";
    std::optional<std::pair<onGlobalsLoaded::SceneIndex, std::string>> next;
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<std::pair<std::string, float>> progress_;
};

TEST_F(Switching, ThroughTheLoadingSceneReportsEachNewProgressAndEndsInTheNextScene) {
    SceneLoader& loader = Start();
    loader.Load("Office");
    Play(1);
    EXPECT_TRUE(Loaded("LoadingScene"));
    // With the frame above this makes 0.6 s, less than the delay of 1 s, so the loading scene must
    // still be there below.
    Play(5);

    EXPECT_THAT(
        LinesWith("<b>SceneLoader</b>"),
        ElementsAre("<b>SceneLoader</b>: Loading started", "<b>SceneLoader</b>: DEVICE ID: test-device",
                    "<b>SceneLoader</b>: Loading progress: 0.45", "<b>SceneLoader</b>: Loading progress: 0.9",
                    "<b>SceneLoader</b>: Loading progress: 1", "<b>SceneLoader</b>: Loading completed"));
    // The listeners get the same three values as the log. ElementsAre also fixes the number of
    // entries, so a value reported twice would fail.
    EXPECT_THAT(progress_, ElementsAre(Pair("Office", 0.45f), Pair("Office", 0.9f), Pair("Office", 1.0f)));
    EXPECT_THAT(changes, ElementsAre(Pair("Start", "Office")));
    EXPECT_EQ(world.Scenes().ActiveScene(), "Office");
    // The scene that was active is gone; the globals, kept across loads, are not.
    EXPECT_FALSE(Loaded("Start"));
    EXPECT_FALSE(Exists("Lobby"));
    EXPECT_TRUE(Exists("Globals"));
    EXPECT_TRUE(Exists("Office Root"));

    // The loading scene stays for its delay, and only then does the loader take calls again.
    EXPECT_TRUE(Loaded("LoadingScene"));
    EXPECT_TRUE(loader.IsBusy());
    Play(10);
    EXPECT_FALSE(Loaded("LoadingScene"));
    EXPECT_FALSE(loader.IsBusy());
    // Hiding the loading scene is not reported as another change.
    EXPECT_THAT(changes, ElementsAre(Pair("Start", "Office")));
}

TEST_F(Switching, ABusyLoaderDropsEveryCallUntilTheLoadingSceneIsHidden) {
    SceneLoader& loader = Start();
    loader.Load("Office");
    Play(3);
    ASSERT_TRUE(loader.IsBusy());
    // Falls in the middle of the load. The call further down comes when "Office" is already active
    // and only the delay is still running.
    loader.Load("Rebirth");
    Play(3);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Office");
    // Waiting to hide the loading scene still counts as busy.
    ASSERT_TRUE(Loaded("Office"));
    ASSERT_TRUE(Loaded("LoadingScene"));
    loader.Load("Rebirth");
    // 1.2 s outlast the delay. A call that had been queued instead of dropped would have brought
    // "Rebirth" in by now or changed NextSceneName.
    Play(12);
    EXPECT_FALSE(Loaded("Rebirth"));
    EXPECT_EQ(loader.NextSceneName(), "Office");

    // The same call is accepted now that the delay has run out, which shows that the loader was
    // busy and not stuck.
    loader.Load("Rebirth");
    Play(6);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Rebirth");
    EXPECT_FALSE(Loaded("Office"));
    EXPECT_THAT(changes, ElementsAre(Pair("Start", "Office"), Pair("Office", "Rebirth")));
    EXPECT_EQ(LinesWith("Loading completed").size(), 2u);
}

TEST_F(Switching, WithoutALoadingSceneTheSwitchIsDirectSilentAndNeverBusy) {
    // Set before Start, because the builder copies the name into the loader.
    loadingSceneName = "";
    SceneLoader& loader = Start();
    loader.Load("Office");
    // Asked right after the call, before a frame has passed, since the direct way does not mark
    // the loader busy even then.
    EXPECT_FALSE(loader.IsBusy());
    Play(1);
    EXPECT_THAT(changes, ElementsAre(Pair("Start", "Office")));
    EXPECT_EQ(world.Scenes().ActiveScene(), "Office");
    EXPECT_FALSE(Loaded("Start"));
    EXPECT_FALSE(Loaded("LoadingScene"));
    EXPECT_TRUE(Exists("Globals"));
    EXPECT_TRUE(LinesWith("<b>SceneLoader</b>").empty());
    EXPECT_TRUE(progress_.empty());

    // A second call before the first scene appears is taken too: both are told of it, and the last wins.
    loader.Load("Rebirth");
    loader.Load("Office");
    Play(1);
    // One change from the first switch and two from the calls above. "Rebirth" is counted although
    // it is never shown, so listeners must not take a change as proof that the scene appeared.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Office");
    EXPECT_FALSE(Loaded("Rebirth"));
}

TEST_F(Switching, TheGlobalsSceneGoesOnToItsConfiguredSceneUnlessItNamesEntryZero) {
    // The entry does have a name, so it is the index Scene0 that keeps the game in "Start", not a
    // missing scene.
    next = {onGlobalsLoaded::SceneIndex::Scene0, "Office"};
    Start();
    Play(20);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Start");
    EXPECT_FALSE(Loaded("Office"));
    EXPECT_FALSE(Loaded("LoadingScene"));
    EXPECT_TRUE(changes.empty());

    next = {onGlobalsLoaded::SceneIndex::Scene3, "Office"};
    // Loading "Start" again runs its builder with the new value of next.
    world.Scenes().Load("Start");
    Play(20);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Office");
    EXPECT_FALSE(Loaded("LoadingScene"));
    // The loader knows the previous scene, so the hop went through it and not straight to the
    // scene manager.
    EXPECT_EQ(G::O->SceneLoader->PrevSceneName(), "Start");
}

TEST_F(Switching, TheBareLoaderHoldsItsSceneUntilWatchedPastTheReadyPoint) {
    Start();
    const auto load = _SceneLoader::LoadScene("Office");
    Play(5);
    // Progress stops at 0.9 and the scene is held back, however many frames pass. One call of
    // Watch at that point returns true and releases the scene, which is in place a frame later.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(Loaded("Office"));
    EXPECT_TRUE(_SceneLoader::Watch(*load));
    Play(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Office");
    EXPECT_FALSE(Loaded("Start"));
}

}  // namespace
