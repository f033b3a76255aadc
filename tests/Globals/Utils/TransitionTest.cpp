/*
 * Plays timed changes of alpha, colour, position, scale and rotation frame by frame and checks the
 * values reached on the way, the end values and the events raised. Each test starts a Transition
 * routine on a separate runner object, advances the game clock through PlayFor or Play, then reads
 * the target. The fixture's listener on the shared completedEvent collects one "name object"
 * string per finished change, so tests can also prove that nothing was reported. Values on the way
 * lag one frame behind the time played, hence the tolerances; end values are mostly compared
 * exactly.
 */
#include <algorithm>

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/Utils/Transition.h"

namespace {

// Exists only to host routines. It sits on its own object, so a routine keeps running when the
// target is destroyed.
class Runner : public Component {};

class Tweens : public GlobalsFixture {
protected:
    Tweens() {
        world.Build([this] {
            runner = &Object::Create("Runner").Add<Runner>();
            target = &Object::Create("Target");
            group = &target->Add<CanvasGroup>();
        });
        // The event is static and the lambda captures this fixture, so the id must be kept for the
        // destructor to take the listener off again.
        completedId = Transition::completedEvent.Listen([this](const std::string& name, Object* object) {
            completions.push_back(name + " " + (object ? object->Name() : "null"));
        });
    }
    ~Tweens() override { Transition::completedEvent.Remove(completedId); }

    // Frames of 20 ms until `seconds` have passed.
    void PlayFor(float seconds) { Play(static_cast<int>(std::lround(seconds / 0.02f)), 0.02f); }

    Runner* runner = nullptr;
    Object* target = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<std::string> completions;
    int completedId = 0;
};

TEST_F(Tweens, AFadeEndsOnItsValueAfterItsTimeAndSaysSo) {
    runner->Run(Transition::FadeIn(group, 0.5f));
    PlayFor(0.4f);
    // The group is already opaque, so only the missing completion shows that the fade is still
    // running at 0.4 of 0.5 seconds.
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(completions.empty());
    PlayFor(0.2f);
    EXPECT_EQ(completions, std::vector<std::string>{"FadeIn Target"});

    runner->Run(Transition::FadeOut(group, 1));
    PlayFor(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    PlayFor(0.6f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(completions.back(), "FadeOut Target");
}

TEST_F(Tweens, AnImageFadesItsAlphaAndKeepsItsColour) {
    Image* image = nullptr;
    world.Build([&] { image = &Object::Create("Icon").Add<Image>(Image::Options{.color = Rgb(0x3366CC)}); });
    int heard = 0;
    // Prepared for FadeOut on this object, so the FadeIn that runs first must leave the count at
    // 0.
    Transition::PrepareListeners({.completeListener = [&](const std::string&, Object*) { ++heard; },
                                  ._obj = &image->Owner(),
                                  ._transName = "FadeOut"});
    runner->Run(Transition::FadeIn(image, 0.3f));
    PlayFor(0.2f);
    EXPECT_EQ(image->color, Rgb(0x3366CC));
    EXPECT_TRUE(completions.empty());
    PlayFor(0.2f);
    EXPECT_EQ(completions, std::vector<std::string>{"FadeIn Icon"});
    EXPECT_EQ(heard, 0);

    runner->Run(Transition::FadeOut(image, 0.2f));
    PlayFor(0.1f);
    // Five frames make 0.1 s, but the fifth shows 0.08 s: 1 - 0.08 / 0.2 = 0.6.
    EXPECT_NEAR(image->color.a, 0.6f, 0.01f);
    EXPECT_EQ(image->color.WithAlpha(1), Rgb(0x3366CC));
    PlayFor(0.2f);
    EXPECT_EQ(image->color, Rgb(0x3366CC, 0));
    EXPECT_EQ(heard, 1);

    // The blink starts from the alpha of 0 left by the fade out, so it has to climb to 1 first.
    runner->Run(Transition::Blink(image, 0.1f));
    float highest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Play(1, 0.02f);
        highest = std::max(highest, image->color.a);
    }
    EXPECT_NEAR(highest, 1, 1e-5f);
}

TEST_F(Tweens, AMoveIsLinearAndEndsQuietlyWhenItsTargetGoes) {
    target->SetPosition({0, 0, 0});
    runner->Run(Transition::Move(target, {10, 0, -4}, 1));
    PlayFor(0.5f);
    // One frame's travel is 10 / 50 = 0.2 in x and 4 / 50 = 0.08 in z, which the tolerances allow
    // for.
    EXPECT_NEAR(target->Position().x, 5, 0.2f);
    EXPECT_NEAR(target->Position().z, -2, 0.1f);
    PlayFor(0.6f);
    EXPECT_EQ(target->Position(), Vec3(10, 0, -4));
    EXPECT_EQ(completions, std::vector<std::string>{"Move Target"});

    runner->Run(Transition::Move(target, {0, 0, 0}, 1));
    PlayFor(0.5f);
    target->Destroy();
    PlayFor(1);
    // Still only the first move: the one whose target was destroyed halfway reports no completion
    // and raises no failure.
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(Tweens, GameTimeDrivesThemSoAPauseHoldsThem) {
    runner->Run(Transition::Scale(target, 3, 1));
    PlayFor(0.5f);
    const Vec3 halfway = target->LocalScale();
    EXPECT_NEAR(halfway.x, 2, 0.1f);
    Time::SetScale(0);
    PlayFor(2);
    // Exact equality, since frames played at time scale 0 must not advance the change at all.
    EXPECT_EQ(target->LocalScale(), halfway);
    Time::SetScale(1);
    PlayFor(0.6f);
    EXPECT_EQ(target->LocalScale(), Vec3(3));
}

TEST_F(Tweens, ATurnGoesTheLongWayRound) {
    target->SetEuler({0, 350, 0});
    runner->Run(Transition::Rotate(target, {0, 10, 0}, 1));
    PlayFor(0.5f);
    // Angles are blended as plain numbers: halfway from 350 to 10 is 180, facing backwards with z
    // = -1. The short way would pass 0 and give z = 1.
    EXPECT_NEAR(target->Forward().z, -1, 0.05f);
    PlayFor(0.6f);
    EXPECT_NEAR(target->Euler().y, 10, 1e-3f);
    EXPECT_EQ(completions, std::vector<std::string>{"Rotate Target"});
}

TEST_F(Tweens, ARampPassesEachValueUpToItsEnd) {
    std::vector<std::pair<float, float>> heard;
    runner->Run(
        Transition::Any(0, 10, 1, [&](float value, float elapsed) { heard.emplace_back(value, elapsed); }));
    PlayFor(1.5f);
    ASSERT_GT(heard.size(), 10u);
    EXPECT_EQ(heard.front(), std::pair(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(heard.back().first, 10);
    // Pairs compare by value first and by elapsed time on equal values, so neither a falling value
    // nor a step back in time at the same value would pass.
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    const size_t calls = heard.size();
    PlayFor(0.5f);
    EXPECT_EQ(heard.size(), calls);
    // A ramp has no target object and raises no completion event.
    EXPECT_TRUE(completions.empty());
}

TEST_F(Tweens, AShakeSwingsByHalfTheRangeEitherWay) {
    target->SetPosition({5, 1, 2});
    runner->Run(Transition::Shake(target, 0.2f, 2, 0));
    float lowest = 5;
    float highest = 5;
    for (int frame = 0; frame < 100; ++frame) {
        Play(1, 0.02f);
        lowest = std::min(lowest, target->Position().x);
        highest = std::max(highest, target->Position().x);
        EXPECT_EQ(target->Position().y, 1);
        EXPECT_EQ(target->Position().z, 2);
    }
    // A range of 2 around the starting x of 5 gives 4 to 6, while y and z stay put.
    EXPECT_FLOAT_EQ(lowest, 4);
    EXPECT_FLOAT_EQ(highest, 6);
}

TEST_F(Tweens, ABounceDiesAwayByItsDamping) {
    target->SetLocalScale({2, 2, 7});
    runner->Run(Transition::Bounce(target, 0.005f, 0.1f, 0.5f));
    // No frame has been played yet: a bounce this small leaves the scale as it was when Run
    // returns.
    EXPECT_EQ(target->LocalScale(), Vec3(2, 2, 7));

    const RoutineHandle bounce = runner->Run(Transition::Bounce(target, 1, 0.05f, 0.5f));
    std::vector<float> peaks;
    float previous = 2;
    bool rising = true;
    // The frame limit keeps a bounce that does not die away from hanging the test; IsRunning is
    // checked after the loop to tell the two endings apart.
    for (int frame = 0; frame < 2000 && bounce.IsRunning(); ++frame) {
        Play(1, 0.01f);
        const float x = target->LocalScale().x;
        // The first drop after a rise means the previous frame was the peak. Its height is taken
        // above the resting scale, so 3 followed by less records 1.
        if (rising && x < previous) peaks.push_back(previous - 2);
        rising = x >= previous;
        previous = x;
        EXPECT_EQ(target->LocalScale().z, 7);
    }
    EXPECT_FALSE(bounce.IsRunning());
    EXPECT_EQ(target->LocalScale(), Vec3(2, 2, 7));
    // Each peak is half the one before, from the damping of 0.5, and the bounce stops after
    // 0.0078125.
    const std::vector<float> expected = {1, 0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f, 0.015625f, 0.0078125f};
    ASSERT_EQ(peaks.size(), expected.size());
    for (size_t i = 0; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i], expected[i], 1e-5f);
}

TEST_F(Tweens, ABlinkSwingsTheOpacityFromOneEndToTheOther) {
    runner->Run(Transition::Blink(group, 0.2f));
    PlayFor(0.1f);
    EXPECT_NEAR(group->alpha, 0.6f, 0.01f);  // the step shows the time before its own
    // Seeded with the opposite ends, so both extremes must really be reached; 50 frames cover five
    // swings of 0.2 s.
    float lowest = 1;
    float highest = 0;
    for (int frame = 0; frame < 50; ++frame) {
        Play(1, 0.02f);
        lowest = std::min(lowest, group->alpha);
        highest = std::max(highest, group->alpha);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 1);
}

TEST_F(Tweens, ListenersOfARecordHearOnlyTheirOwnChangeOnce) {
    Object* other = nullptr;
    world.Build([&] { other = &Object::Create("Other"); });
    std::vector<std::string> heard;
    Transition::Properties props;
    props.transform = target;
    props.time = 0.2f;
    props.delay = 0.3f;
    props.newPosition = {0, 3, 0};
    props.startListener = [&](const std::string& name, Object* object) {
        heard.push_back("start " + name + " " + object->Name());
    };
    props.completeListener = [&](const std::string& name, Object* object) {
        heard.push_back("end " + name + " " + object->Name());
    };
    runner->Run(Transition::MoveLocal(props));
    runner->Run(Transition::MoveLocal(other, {1, 0, 0}, 0.1f));
    PlayFor(0.2f);
    // The start listener hears Other start while its own change still waits out the delay. Other
    // has also ended by now, and the completion listener did not pass that on.
    EXPECT_EQ(heard, std::vector<std::string>{"start MoveLocal Other"});
    EXPECT_EQ(target->LocalPosition(), Vec3(0));
    PlayFor(0.2f);
    EXPECT_GT(target->LocalPosition().y, 0);
    EXPECT_EQ(heard.back(), "start MoveLocal Target");
    PlayFor(0.2f);
    EXPECT_EQ(target->LocalPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(heard.back(), "end MoveLocal Target");

    // Both have been taken off the events.
    heard.clear();
    runner->Run(Transition::MoveLocal(target, {0, 0, 0}, 0.1f));
    PlayFor(0.3f);
    EXPECT_TRUE(heard.empty());
    // The fixture's own listener stays on throughout: one completion for Other and two for Target.
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(Tweens, ACompletionListenerHearsTheFadeItWasPreparedFor) {
    int heard = 0;
    Transition::PrepareListeners({.completeListener = [&](const std::string&, Object*) { ++heard; },
                                  ._obj = target,
                                  ._transName = "FadeOut"});
    runner->Run(Transition::FadeIn(group, 0.1f));
    PlayFor(0.2f);
    EXPECT_EQ(heard, 0);
    runner->Run(Transition::FadeOut(group, 0.1f));
    // Two changes match the name and object the listener was prepared for, yet it is called once.
    runner->Run(Transition::FadeOut(group, 0.2f));
    PlayFor(0.3f);
    EXPECT_EQ(heard, 1);
}

}  // namespace
