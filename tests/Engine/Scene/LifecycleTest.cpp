// Creation, activation and destruction, as the rules of play rely on them.

#include <stdexcept>

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneFixture.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"

namespace {

using Lines = std::vector<std::string>;

// Checks in `OnCreate` that the whole tree around it is already built.
class SeesSiblings : public Recorder {
public:
    using Recorder::Recorder;
    bool sawLamp = false;

private:
    void OnCreate() override {
        // The override hides the recorder's own, which must be called for the create line to reach
        // the journal.
        Recorder::OnCreate();
        // The chair is added before the lamp, so this is true only if creation waits until the
        // template has built the whole tree. `Parent` is tested first because a root has none.
        sawLamp = Owner().Parent() && Owner().Parent()->FindChild("Lamp") &&
                  Owner().Parent()->Child("Lamp").Get<Recorder>();
    }
};

// Shows another object from inside its own `OnCreate`.
class Shows : public Recorder {
public:
    Shows(Journal& journal, Object& target) : Recorder(journal), target(target) {}
    Ref<Object> target;

private:
    void OnCreate() override {
        // The two lines bracket the call, so the journal shows whether the target was created
        // inside it or later.
        journal.Write(*this, "create begins");
        target->SetActive(true);
        journal.Write(*this, "create ends");
    }
};

// Makes a new object when it is created.
class MakesKettle : public Recorder {
public:
    using Recorder::Recorder;

private:
    // Does not call the recorder's version, so the journal gets no create line for this object;
    // its other calls are still written.
    void OnCreate() override {
        Instantiate({"Kettle", [this](Object& root) { root.Add<Recorder>(journal); }});
    }
};

// Counts the calls that only a running component may get.
class Counted : public Component {
public:
    int starts = 0;
    int frames = 0;
    int told = 0;

private:
    void OnStart() override { ++starts; }
    void OnFrame() override { ++frames; }
};

}  // namespace

using Lifecycle = SceneFixture;

TEST_F(Lifecycle, InstantiateCreatesTheWholeTreeBeforeItReturnsAndStartsItBeforeTheFirstFrame) {
    const Template desk{"Desk", [this](Object& root) {
                            root.Add<Recorder>(journal);
                            root.AddChild("Chair").Add<SeesSiblings>(journal);
                            root.AddChild("Lamp").Add<Recorder>(journal);
                        }};
    Object& made = Instantiate(desk, Vec3(1, 0, 2));

    EXPECT_EQ(made.Name(), "Desk");
    EXPECT_EQ(made.Position(), Vec3(1, 0, 2));
    // Goes down the tree in order, parent before children, and each component is enabled right
    // after its own create.
    EXPECT_EQ(journal.lines, (Lines{"Desk:create", "Desk:enable", "Chair:create", "Chair:enable",
                                    "Lamp:create", "Lamp:enable"}));
    EXPECT_TRUE(made.Child("Chair").Get<SeesSiblings>()->sawLamp);

    // Leaves only what the frames add, so the lists below begin with the start call.
    journal.lines.clear();
    Play(2);
    EXPECT_EQ(journal.Starting("Chair"), (Lines{"Chair:start", "Chair:frame", "Chair:frame"}));
    EXPECT_EQ(journal.Count("Desk:start"), 1);
}

TEST_F(Lifecycle, EveryCreateOfASceneComesBeforeAnyStart) {
    RegisterScene("Office", [this] {
        Object::Create("Door").Add<Recorder>(journal);
        // Made by a component's own create call.
        Object::Create("Clerk").Add<MakesKettle>(journal);
        Object::Create("Window").Add<Recorder>(journal);
    });
    SceneManager::Current().Load("Office");
    Play(1);

    // The clerk writes no create line and is left out here. The kettle matters most: it is made in
    // the middle of another create, yet must still come before the first start.
    const int lastCreate = std::max(
        {journal.IndexOf("Door:create"), journal.IndexOf("Kettle:create"), journal.IndexOf("Window:create")});
    for (const char* name : {"Door:start", "Kettle:start", "Window:start", "Clerk:start"}) {
        EXPECT_GT(journal.IndexOf(name), lastCreate) << name;
    }
}

TEST_F(Lifecycle, AnInactiveObjectIsCreatedWhenFirstShownEvenInsideAnotherCreate) {
    Object& shelf = Object::Create("Shelf");
    // Hidden before the recorder is added. On an active object the create call would come at once.
    shelf.SetActive(false);
    shelf.Add<Recorder>(journal);
    EXPECT_TRUE(journal.lines.empty());

    Object::Create("Clerk").Add<Shows>(journal, shelf);
    // The shelf is created and enabled within `SetActive`, before the clerk's own create has
    // finished and so before the clerk is enabled.
    EXPECT_EQ(journal.lines, (Lines{"Clerk:create begins", "Shelf:create", "Shelf:enable",
                                    "Clerk:create ends", "Clerk:enable"}));

    // A child below a hidden parent counts as hidden, and is created with it.
    Object& box = Object::Create("Box");
    box.SetActive(false);
    box.AddChild("Lid").Add<Recorder>(journal);
    Play(1);
    EXPECT_EQ(journal.Count("Lid:create"), 0);
    box.SetActive(true);
    Play(1);
    // The frame played while the box was hidden is not made up for: the lid gets one start and one
    // frame.
    EXPECT_EQ(journal.Starting("Lid"), (Lines{"Lid:create", "Lid:enable", "Lid:start", "Lid:frame"}));

    // Hiding and showing again creates nothing twice.
    box.SetActive(false);
    box.SetActive(true);
    EXPECT_EQ(journal.Count("Lid:create"), 1);
}

TEST_F(Lifecycle, ADisabledComponentGetsNoStartFrameOrPointerCalls) {
    Object& object = Object::Create("Sign");
    auto& counted = object.Add<Counted>();
    // The object is active, so the component already exists; switching it off before the first
    // frame holds back its start.
    counted.SetEnabled(false);
    const auto tell = [&] {
        // The cast is unchecked, so the object must hold no component of another type.
        world.Tell(object, [](Component& component) { ++static_cast<Counted&>(component).told; });
    };

    Play(3);
    tell();
    EXPECT_EQ(counted.starts, 0);
    EXPECT_EQ(counted.frames, 0);
    EXPECT_EQ(counted.told, 0);
    EXPECT_FALSE(counted.IsRunning());

    counted.SetEnabled(true);
    Play(2);
    tell();
    EXPECT_EQ(counted.starts, 1);
    EXPECT_EQ(counted.frames, 2);
    EXPECT_EQ(counted.told, 1);

    // Switched off again, and on a hidden object.
    counted.SetEnabled(false);
    Play(1);
    // Enabled again but on a hidden object, to show that both must be on for a component to run.
    counted.SetEnabled(true);
    object.SetActive(false);
    Play(1);
    tell();
    // Switching off and on again does not start a component a second time.
    EXPECT_EQ(counted.starts, 1);
    EXPECT_EQ(counted.frames, 2);
    EXPECT_EQ(counted.told, 1);
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndThenEveryRefIsEmpty) {
    Object& crate = Object::Create("Crate");
    crate.Add<Recorder>(journal);
    Object& label = crate.AddChild("Label");
    const Ref<Object> crateRef = crate;
    const Ref<Object> labelRef = label;
    const Ref<Recorder> recorderRef = crate.Get<Recorder>();
    Play(1);

    crate.Destroy();
    // Until the frame ends the crate is only marked: refs still reach it and it can be found by
    // name.
    EXPECT_TRUE(crateRef);
    EXPECT_EQ(FindByName("Crate"), &crate);
    Play(1);
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(labelRef);
    EXPECT_FALSE(recorderRef);
    // An empty ref can be asked with `Get`, which gives null, while `->` and `*` throw rather than
    // touch a dead object.
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_THROW(crateRef->Name(), std::logic_error);
    EXPECT_THROW(*recorderRef, std::logic_error);
    EXPECT_EQ(FindByName("Crate"), nullptr);
    // The second frame line shows that the crate still gets its frame after `Destroy`. Disable
    // comes before destroy, at the end of that frame.
    EXPECT_EQ(journal.Starting("Crate"), (Lines{"Crate:create", "Crate:enable", "Crate:start", "Crate:frame",
                                                "Crate:frame", "Crate:disable", "Crate:destroy"}));
    // The label was a child and never destroyed by name, but it goes with the crate.
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(Lifecycle, DestroyNowEndsTheTreeAtOnceAndARefToANewThingInTheSameSlotStaysEmpty) {
    Object& crate = Object::Create("Crate");
    crate.AddChild("Label").Add<Recorder>(journal);
    const Ref<Object> crateRef = crate;
    crate.DestroyNow();
    EXPECT_FALSE(crateRef);
    // No frame has been played, so the call itself must have ended the whole tree.
    EXPECT_EQ(journal.Count("Label:destroy"), 1);
    EXPECT_EQ(FindByName("Label"), nullptr);

    // The new crate may take the place in memory that the old one left. The old ref must tell them
    // apart, and not come to life again because something stands there.
    const Ref<Object> fresh = Object::Create("Crate");
    EXPECT_FALSE(crateRef);
    EXPECT_TRUE(fresh);
    // The earlier destruction must leave nothing behind that would strike the new object at the
    // end of a frame.
    Play(1);
    EXPECT_TRUE(fresh);
}

TEST_F(Lifecycle, AComponentRemovedAtFrameEndLeavesItsObject) {
    Object& crate = Object::Create("Crate");
    auto& recorder = crate.Add<Recorder>(journal);
    const Ref<Recorder> ref = recorder;
    recorder.Remove();
    // Removal waits like destruction does, so the component can still be found until the frame
    // ends. The object itself stays.
    EXPECT_EQ(crate.Get<Recorder>(), &recorder);
    Play(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(crate.Get<Recorder>(), nullptr);
    EXPECT_EQ(journal.Count("Crate:destroy"), 1);
}

TEST_F(Lifecycle, AComponentThatWasNeverCreatedGetsNoDestroy) {
    Object& hidden = Object::Create("Hidden");
    // Must come before `Add`, so that the recorder never gets its create call. The journal then
    // stays empty, without even a disable line.
    hidden.SetActive(false);
    hidden.Add<Recorder>(journal);
    hidden.Destroy();
    Play(1);
    EXPECT_TRUE(journal.lines.empty());
}
