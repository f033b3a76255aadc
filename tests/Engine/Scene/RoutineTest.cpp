// Routines, delayed calls and listeners: the three ways in which work outlives a call.

#include "Engine/Scene/Event.h"
#include "Engine/Scene/SceneFixture.h"

namespace {

// Counts its steps through a routine that waits a second between them.
class Ticker : public Component {
public:
    int steps = 0;
    bool finished = false;
    // Set by Begin and BeginSelfHiding. The other two starters drop the handle, so it tells
    // nothing about their routines.
    RoutineHandle handle;

    void Begin() { handle = Run(Tick()); }
    void BeginSelfDestroying(bool now) { Run(DestroyItself(now)); }
    void BeginSelfHiding() { handle = Run(HideItself()); }
    void BeginNested() { Run(Outer()); }

    // The count is 1 as soon as the routine is started, 2 after one second and 3 after two, when
    // it also finishes.
    Routine Tick() {
        ++steps;
        co_await Seconds(1);
        ++steps;
        co_await Seconds(1);
        ++steps;
        finished = true;
    }

    // The routine ends the component it belongs to, at once or through Destroy. The last increment
    // would write to a component that is gone if the routine were ever resumed after its second
    // wait.
    Routine DestroyItself(bool now) {
        ++steps;
        co_await NextFrame();
        if (now) {
            Owner().DestroyNow();
        } else {
            Owner().Destroy();
        }
        co_await NextFrame();
        ++steps;
    }

    Routine HideItself() {
        co_await NextFrame();
        Owner().SetActive(false);
        ++steps;  // what comes before the next wait still runs
        co_await NextFrame();
        ++steps;
    }

    Routine Inner() {
        co_await Seconds(0.5);
        ++steps;
    }
    // Each inner routine has to end before the next begins, so the count is 1 after half a second
    // and 2 after a whole one. The flag is set in the same frame as the second count, with no
    // further wait.
    Routine Outer() {
        co_await Inner();
        co_await Inner();
        finished = true;
    }
};

// Delayed calls by member pointer.
class Alarm : public Component {
public:
    // Two counters, so that a test can cancel or time one call and see that the other is left
    // alone.
    int rings = 0;
    int chimes = 0;
    void Ring() { ++rings; }
    void Chime() { ++chimes; }
};

}  // namespace

using Routines = SceneFixture;

TEST_F(Routines, ARoutineRunsAtOnceUpToItsFirstWaitAndThenByGameTime) {
    auto& ticker = Object::Create("Clock").Add<Ticker>();
    ticker.Begin();
    EXPECT_EQ(ticker.steps, 1);
    EXPECT_TRUE(ticker.handle.IsRunning());

    Play(9);  // tenths, which do not add up to a whole second exactly in floats
    EXPECT_EQ(ticker.steps, 1);
    Play(1);
    EXPECT_EQ(ticker.steps, 2);
    // One long frame resumes it once, not twice.
    Play(1, 5);
    EXPECT_EQ(ticker.steps, 3);
    EXPECT_TRUE(ticker.finished);
    EXPECT_FALSE(ticker.handle.IsRunning());
}

TEST_F(Routines, NestedRoutinesRunInTurn) {
    auto& ticker = Object::Create("Clock").Add<Ticker>();
    ticker.BeginNested();
    // Five tenths reach the end of the first inner wait and no further.
    Play(5);
    EXPECT_EQ(ticker.steps, 1);
    EXPECT_FALSE(ticker.finished);
    Play(5);
    EXPECT_EQ(ticker.steps, 2);
    EXPECT_TRUE(ticker.finished);
}

TEST_F(Routines, HidingEndsARoutineForGoodAndAHiddenObjectStartsNone) {
    Object& clock = Object::Create("Clock");
    auto& ticker = clock.Add<Ticker>();
    ticker.Begin();
    clock.SetActive(false);
    EXPECT_FALSE(ticker.handle.IsRunning());
    // One and a half seconds pass while hidden, longer than the pending wait, and three more after
    // the object is shown. A routine that was merely paused would have counted on in one of them.
    Play(15);
    clock.SetActive(true);
    Play(30);
    EXPECT_EQ(ticker.steps, 1);

    clock.SetActive(false);
    ticker.Begin();
    // Still the 1 from the first run. On a hidden object not even the part before the first wait
    // is run, or this would be 2.
    EXPECT_EQ(ticker.steps, 1);
    EXPECT_FALSE(ticker.handle.IsRunning());

    // Hiding a parent counts as well, and so does stopping the handle.
    Object& parent = Object::Create("Wall");
    auto& below = parent.AddChild("Clock").Add<Ticker>();
    below.Begin();
    parent.SetActive(false);
    auto& stopped = Object::Create("Other").Add<Ticker>();
    stopped.Begin();
    stopped.handle.Stop();
    Play(30);
    EXPECT_EQ(below.steps, 1);
    EXPECT_EQ(stopped.steps, 1);
}

TEST_F(Routines, ARoutineEndsWhenItsObjectIsDestroyedOrHiddenEvenByItself) {
    for (const bool now : {false, true}) {
        Object& first = Object::Create("Clock");
        // A Ref, not a plain reference, because the component is gone by the time it is checked;
        // it then tests as false.
        const Ref<Ticker> ticker = first.Add<Ticker>();
        ticker->BeginSelfDestroying(now);
        Play(5);
        EXPECT_FALSE(ticker) << now;
    }
    // Hidden by itself, it stays ended when shown again.
    auto& hider = Object::Create("Curtain").Add<Ticker>();
    hider.BeginSelfHiding();
    // The first frames carry the routine past its first wait, where it hides its object and counts
    // 1. A count of 2 at the end would mean that it was resumed after that.
    Play(2);
    EXPECT_FALSE(hider.handle.IsRunning());
    hider.Owner().SetActive(true);
    Play(5);
    EXPECT_EQ(hider.steps, 1);
    // Taken away here so that the object count at the end of the test can be zero. That count also
    // covers the clocks made in the loop.
    hider.Owner().DestroyNow();

    // By someone else.
    auto& ticker = Object::Create("Clock").Add<Ticker>();
    ticker.Begin();
    ticker.Owner().Destroy();
    Play(30);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(Routines, DelayedCallsSurviveHidingAndDieWithTheirComponent) {
    Object& hidden = Object::Create("Hidden");
    auto& hiddenAlarm = hidden.Add<Alarm>();
    // Both calls are still pending when the object is hidden, and both are expected to come at
    // their usual time.
    hiddenAlarm.Invoke(&Alarm::Ring, 1);
    hiddenAlarm.Invoke(&Alarm::Chime, 0.5f);
    EXPECT_TRUE(hiddenAlarm.IsInvoking(&Alarm::Ring));
    hidden.SetActive(false);

    Object& gone = Object::Create("Gone");
    // Nothing is kept to read this counter later. A call that outlived the object would run on a
    // destroyed component.
    gone.Add<Alarm>().Invoke(&Alarm::Ring, 1);
    gone.Destroy();

    auto& removed = Object::Create("Removed").Add<Alarm>();
    const Ref<Alarm> removedRef = removed;
    removed.Invoke(&Alarm::Ring, 1);
    removed.Remove();

    auto& cancelled = Object::Create("Cancelled").Add<Alarm>();
    cancelled.Invoke(&Alarm::Ring, 1);
    cancelled.Invoke(&Alarm::Chime, 1);
    // Cancelling goes by member pointer, so the chime with the same delay still has to sound.
    cancelled.CancelInvoke(&Alarm::Ring);

    // The frames add up to 0.4 seconds, then 0.5 for the chime, then 1.1, which is past the ring.
    Play(4);
    EXPECT_EQ(hiddenAlarm.chimes, 0);
    Play(1);
    EXPECT_EQ(hiddenAlarm.chimes, 1);
    EXPECT_EQ(hiddenAlarm.rings, 0);
    Play(6);
    EXPECT_EQ(hiddenAlarm.rings, 1);
    EXPECT_FALSE(hiddenAlarm.IsInvoking(&Alarm::Ring));
    EXPECT_FALSE(removedRef);
    EXPECT_EQ(cancelled.rings, 0);
    EXPECT_EQ(cancelled.chimes, 1);
}

TEST_F(Routines, DelayedCallsCountGameTime) {
    auto& alarm = Object::Create("Alarm").Add<Alarm>();
    alarm.Invoke(&Alarm::Ring, 1);
    // At scale 0 twenty frames add no game time. At scale 2 five frames of a tenth count as one
    // second, just what the call asked for.
    Time::SetScale(0);
    Play(20);
    EXPECT_EQ(alarm.rings, 0);
    Time::SetScale(2);
    Play(5);
    EXPECT_EQ(alarm.rings, 1);
}

TEST_F(Routines, AListenerDiesWithItsOwnerAndMayBeRemovedWhileTheEventIsRaised) {
    Event<int> rang;
    std::vector<std::string> heard;
    Object& owner = Object::Create("Owner");
    rang.Listen(owner, [&heard](int) { heard.push_back("owner"); });
    // Declared before the listener that captures it by reference, since the id is known only after
    // the later Listen call.
    int second = 0;
    // Listeners are called in the order they were added, so this one removes the second before its
    // turn, and "second" never appears in the list.
    rang.Listen([&](int value) {
        heard.push_back("first " + std::to_string(value));
        rang.Remove(second);
    });
    second = rang.Listen([&heard](int) { heard.push_back("second"); });
    const int third = rang.Listen([&heard](int) { heard.push_back("third"); });

    rang.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"owner", "first 1", "third"}));

    heard.clear();
    rang.Remove(third);
    owner.DestroyNow();
    // The first listener removes the second one's id again here, although it is already gone, and
    // that has no effect on the result.
    rang.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2"}));

    // A listener that removes itself, and one added while raising, which waits for the next time.
    Event<> bell;
    int selfId = 0;
    int calls = 0;
    selfId = bell.Listen([&] {
        ++calls;
        bell.Remove(selfId);
        bell.Listen([&] { calls += 10; });
    });
    bell.Raise();
    // If the listener added during the raise had run at once, this would already be 11. The next
    // raise runs it alone, since the first has removed itself: 1 + 10.
    EXPECT_EQ(calls, 1);
    bell.Raise();
    EXPECT_EQ(calls, 11);
}
