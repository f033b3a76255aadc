// Scene loads: between frames, after pending starts, into the scene of whoever makes an object.

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneFixture.h"
#include "Engine/Scene/SceneManager.h"

namespace {

using Lines = std::vector<std::string>;

// Asks for a load in its first frame, and makes an object in the same frame that still wants its start.
class Leaver : public Recorder {
public:
    using Recorder::Recorder;
    // Has to be set before the first frame. The scene builder sets it on the reference that Add
    // returns, after the create and enable calls but ahead of any frame.
    std::string next;

private:
    // The exchange returns the old flag and sets it, so the load is asked for once. The latecomer
    // is made after that request and still gets its start before the scene ends, which shows that
    // a load does not cut a frame short.
    void OnFrame() override {
        Recorder::OnFrame();
        if (std::exchange(asked, true)) return;
        SceneManager::Current().Load(next);
        Object::Create("Latecomer").Add<Recorder>(journal);
    }
    bool asked = false;
};

// Makes an object without a parent when told to.
class Maker : public Component {
public:
    // Guard runs the creation on behalf of this component, so the new object counts as made by it.
    // Calling Create straight from the test would count as made by nobody. The result stays null
    // unless the callback has run.
    Object* Make(const std::string& name) {
        Object* made = nullptr;
        world->Guard(*this, [&] { made = &Object::Create(name); });
        return made;
    }
    // Must be set before Make, which uses it without a check.
    World* world = nullptr;
};

}  // namespace

// Registers three small scenes for each test. Every one builds a single object with a Recorder, so
// the journal shows when a scene is built and when it ends.
class SceneLoads : public SceneFixture {
protected:
    SceneLoads() {
        // Registering only stores the builder; it runs when the scene is loaded. It captures the
        // fixture to reach the shared journal.
        RegisterScene("Street", [this] { Object::Create("Lamp").Add<Recorder>(journal); });
        RegisterScene("Office", [this] { Object::Create("Desk").Add<Recorder>(journal); });
        RegisterScene("Shop", [this] { Object::Create("Till").Add<Recorder>(journal); });
    }

    // Base class members are constructed first, so the fixture's world exists by the time the
    // manager is fetched.
    SceneManager& scenes = SceneManager::Current();
};

TEST_F(SceneLoads, TakeEffectBetweenFramesAfterPendingStarts) {
    RegisterScene("Hall", [this] { Object::Create("Porter").Add<Leaver>(journal).next = "Office"; });
    scenes.Load("Hall");
    // Load is a request: until the world takes a step, nothing of the scene exists.
    EXPECT_EQ(FindByName("Porter"), nullptr);
    Play(1);
    EXPECT_EQ(scenes.ActiveScene(), "Hall");
    // The first step ended with the porter's start. This one runs its first frame, starts the
    // latecomer, ends the old scene and builds the new one through to the desk's start.
    Play(1);

    EXPECT_EQ(scenes.ActiveScene(), "Office");
    EXPECT_FALSE(scenes.IsLoaded("Hall"));
    EXPECT_EQ(FindByName("Porter"), nullptr);
    EXPECT_EQ(journal.lines, (Lines{"Porter:create", "Porter:enable", "Porter:start", "Porter:frame",
                                    "Latecomer:create", "Latecomer:enable", "Latecomer:start",
                                    // The youngest go first, since they may stand on what came before.
                                    "Latecomer:disable", "Latecomer:destroy", "Porter:disable",
                                    "Porter:destroy", "Desk:create", "Desk:enable", "Desk:start"}));
}

TEST_F(SceneLoads, AnnounceASceneAfterItsCreatesAndBeforeItsStarts) {
    // Writes into the same list as the components, so the place of the announcement among their
    // calls can be compared.
    scenes.sceneLoaded.Listen([this](const std::string& name) { journal.lines.push_back("loaded " + name); });
    scenes.Load("Office");
    Play(1);
    EXPECT_EQ(journal.lines, (Lines{"Desk:create", "Desk:enable", "loaded Office", "Desk:start"}));
}

TEST_F(SceneLoads, ANewObjectWithoutAParentJoinsTheSceneOfItsMaker) {
    scenes.Load("Street");
    Play(1);
    scenes.Load("Office", LoadMode::Additive);
    Play(1);
    EXPECT_EQ(scenes.ActiveScene(), "Street");
    EXPECT_EQ(FindByName("Desk")->SceneName(), "Office");

    // A component of the additive scene makes one while the first scene is the active one.
    auto& maker = FindByName("Desk")->Add<Maker>();
    maker.world = &world;
    EXPECT_EQ(maker.Make("Chair")->SceneName(), "Office");
    // And one made by nobody goes to the active scene.
    EXPECT_EQ(Object::Create("Bin").SceneName(), "Street");
    scenes.SetActiveScene("Office");
    EXPECT_EQ(Object::Create("Plant").SceneName(), "Office");

    // Office is the active scene at this point, so its end has to hand that role back to Street.
    // The desk was built with it, the chair came from its maker and the plant from its being
    // active, and all three go with it.
    scenes.Unload("Office");
    Play(1);
    EXPECT_EQ(scenes.ActiveScene(), "Street");
    for (const char* name : {"Desk", "Chair", "Plant"}) EXPECT_EQ(FindByName(name), nullptr) << name;
    EXPECT_NE(FindByName("Bin"), nullptr);
    EXPECT_NE(FindByName("Lamp"), nullptr);
}

TEST_F(SceneLoads, ObjectsMadeWhileASceneIsBuiltJoinIt) {
    // A component of the loading scene makes more in its create call, while another scene is the active one.
    class Builder : public Component {
        // Runs while Store is being built and Street is still active, so the shelf must follow the
        // scene under construction and not the active one.
        void OnCreate() override { Object::Create("Shelf"); }
    };
    RegisterScene("Store", [] { Object::Create("Clerk").Add<Builder>(); });
    scenes.Load("Street");
    Play(1);
    scenes.Load("Store", LoadMode::Additive);
    Play(1);
    EXPECT_EQ(FindByName("Clerk")->SceneName(), "Store");
    EXPECT_EQ(FindByName("Shelf")->SceneName(), "Store");
}

TEST_F(SceneLoads, ASingleLoadEndsEveryOtherSceneButNotWhatIsKept) {
    scenes.Load("Street");
    // Both requests are made before a single step, which has to carry out the two of them.
    scenes.Load("Office", LoadMode::Additive);
    Play(1);
    Object& player = Object::Create("Player");
    player.AddChild("Hat");
    // Asked of the root, but it covers the child too: the hat no longer belongs to a scene and
    // reports an empty scene name.
    player.KeepAcrossLoads();
    EXPECT_EQ(player.Child("Hat").SceneName(), "");
    scenes.Load("Shop");
    Play(1);
    EXPECT_EQ(scenes.ActiveScene(), "Shop");
    EXPECT_FALSE(scenes.IsLoaded("Street"));
    EXPECT_FALSE(scenes.IsLoaded("Office"));
    EXPECT_EQ(FindByName("Lamp"), nullptr);
    EXPECT_EQ(FindByName("Desk"), nullptr);
    EXPECT_NE(FindByName("Till"), nullptr);
    EXPECT_NE(FindByName("Hat"), nullptr);
}

TEST_F(SceneLoads, AnAsyncLoadReportsProgressAndWaitsForItsActivation) {
    scenes.Load("Street");
    Play(1);
    const auto load = scenes.LoadAsync("Office", LoadMode::Additive);
    // Holds the scene back: it may load but not be built until this is switched on again.
    load->allowActivation = false;
    int completions = 0;
    load->completed.Listen([&] { ++completions; });

    // Progress may stand still but never fall, and it stops at 0.9 while activation is held. Ten
    // frames are enough to get there.
    float before = load->progress;
    for (int frame = 0; frame < 10; ++frame) {
        Play(1);
        EXPECT_GE(load->progress, before);
        EXPECT_LE(load->progress, 0.9f);
        before = load->progress;
    }
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(FindByName("Desk"), nullptr);

    load->allowActivation = true;
    Play(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(FindByName("Desk"), nullptr);
    EXPECT_NE(FindByName("Lamp"), nullptr);
    // More frames after completion must not raise the event a second time.
    Play(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoads, AnUnknownSceneIsALoggedError) {
    scenes.Load("Street");
    Play(1);
    scenes.Load("Nowhere");
    Play(1);
    // Taking the errors also empties the list, without which the fixture would fail the test at
    // its end. The failed load leaves the running scene as it was.
    EXPECT_EQ(TakeErrors(), (Lines{"No such scene: Nowhere"}));
    EXPECT_EQ(scenes.ActiveScene(), "Street");
    EXPECT_NE(FindByName("Lamp"), nullptr);
}
