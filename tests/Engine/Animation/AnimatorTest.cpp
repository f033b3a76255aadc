// Animators: named states, cross-fades, parameters, speed and cues, from the frame in which they appear.

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneFixture.h"

namespace {

// The arm's height above its rest, from 0 to 1 in a second.
Clip Raise(bool loops = false) {
    Clip clip(1);
    if (loops) clip.Loop();
    // The keys are offsets from the rest pose: x goes from 0 to 1 while the arm keeps its resting
    // y of 1.
    return clip.Move("Arm", {{0, Vec3(0)}, {1, {1, 0, 0}, Ease::Linear}});
}

// A single key holds the arm at x for the whole clip, which gives fades and blends a constant to
// mix.
Clip Hold(float x) { return Clip(1).Move("Arm", {{0, {x, 0, 0}}}); }

class Animators : public SceneFixture {
protected:
    // A figure whose arm rests at (0, 1, 0).
    Animator& MakeFigure(Animations set) {
        Object& figure = Object::Create("Figure");
        arm = figure.AddChild("Arm", {0, 1, 0});
        return figure.Add<Animator>(std::move(set));
    }
    float ArmX() const { return arm->LocalPosition().x; }

    // Points to the arm of the figure made last, so after a second MakeFigure, ArmX reads the new
    // figure and no longer the old one.
    Ref<Object> arm;
};

}  // namespace

TEST_F(Animators, PlayNamedStatesAndCrossFadeBetweenThem) {
    auto& animator = MakeFigure(AnimationSet().Add("Raise", Raise()).Add("Down", Hold(-1)).Shared());
    animator.Play("Raise");
    // Five frames come to half a second, as a frame of Play lasts 0.1 s by default here.
    Play(5);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
    EXPECT_EQ(arm->LocalPosition().y, 1);
    // Playing what plays already changes nothing.
    animator.Play("Raise");
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);

    // The new state is named at once, but the pose must not jump: before a frame has passed the
    // arm is still at 0.5.
    animator.CrossFade("Down", 1);
    EXPECT_EQ(animator.State(), "Down");
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
    Play(5);
    // The fade mixes from the pose in which it began: (0.5 - 1) / 2 = -0.25. Had Raise played on
    // underneath, it would have reached 1 by now and the mix would be 0.
    EXPECT_NEAR(ArmX(), (0.5f + -1) / 2, 1e-3f);  // half way along a smooth fade
    Play(5);
    EXPECT_NEAR(ArmX(), -1, 1e-4f);
}

TEST_F(Animators, BlendByAFloatParameterAndPlayAtTheirSpeed) {
    auto& animator = MakeFigure(AnimationSet()
                                    .AddBlend("Walk", "pace", {{0, Hold(0)}, {1, Hold(2)}, {3, Hold(4)}})
                                    .StartWith("Walk")
                                    .Shared());
    // Between two thresholds the poses mix in proportion: pace 2 is half way from 1 to 3, so x is
    // half way from 2 to 4, which is 3. Outside the thresholds the nearest end holds, so 5 gives 4
    // and -1 gives 0.
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 0.5f}, {1, 2}, {2, 3}, {5, 4}, {-1, 0}};
    for (const auto& [pace, x] : cases) {
        animator.SetFloat("pace", pace);
        Play(1);
        EXPECT_NEAR(ArmX(), x, 1e-4f) << pace;
    }
    // The parameter keeps the value it was given; the limits apply to the blend alone.
    EXPECT_EQ(animator.GetFloat("pace"), -1);
    EXPECT_EQ(animator.GetFloat("unknown"), 0);

    auto& quick = MakeFigure(AnimationSet().Add("Raise", Raise()).Shared());
    quick.speed = 2;
    quick.Play("Raise");
    // Two frames of 0.125 s at double speed make half a second of the clip.
    Play(2, 0.125f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
}

TEST_F(Animators, RaiseEachCueOnceHoweverLongTheFrame) {
    struct Case {
        bool loops;
        float frame;
        int frames;
        int hits;  // of the cue at half a second
        int ends;  // of the cue at the very end
    };
    // The looping rows play 3.2 s or 2.8 s of a one-second clip. Both pass the cue at half a
    // second three times, at 0.5, 1.5 and 2.5, but 2.8 s reaches the end only twice. The single
    // frames of 5 s and 3.2 s must raise everything they jump over.
    const Case cases[] = {
        {false, 0.01f, 300, 1, 1}, {false, 0.5f, 6, 1, 1}, {false, 5, 1, 1, 1},   {false, 0.3f, 10, 1, 1},
        {true, 0.1f, 32, 3, 3},    {true, 3.2f, 1, 3, 3},  {true, 0.7f, 4, 3, 2},
    };
    for (const Case& test : cases) {
        auto& animator = MakeFigure(
            AnimationSet()
                .Add("Raise", Raise(test.loops).Raise(0, "begin").Raise(0.5f, "hit").Raise(1, "end"))
                .Shared());
        std::map<std::string, int> heard;
        animator.onEvent.Listen(animator, [&heard](const std::string& cue) { ++heard[cue]; });
        animator.Play("Raise");
        Play(test.frames, test.frame);
        const std::string which =
            (test.loops ? "looping, frames of " : "once, frames of ") + std::to_string(test.frame);
        // A looping clip begins once at time 0 and again after each end: 2.8 s has ends at 1 and
        // 2, and so three beginnings.
        EXPECT_EQ(heard["begin"], test.loops ? test.ends + 1 : 1) << which;  // the start of each lap
        EXPECT_EQ(heard["hit"], test.hits) << which;
        EXPECT_EQ(heard["end"], test.ends) << which;
        // The listener holds a reference to heard, which goes out of scope with this pass, so the
        // figure has to go before the next one plays.
        animator.Owner().DestroyNow();
    }
}

TEST_F(Animators, PlayInTheFrameOfActivationAndForgetTheStateWhenHidden) {
    auto& animator = MakeFigure(AnimationSet().Add("Idle", Raise(true)).StartWith("Idle").Shared());
    Object& figure = animator.Owner();
    // Hidden before its first frame, the figure does not enter its starting state, and the three
    // frames leave the arm at rest.
    figure.SetActive(false);
    Play(3);
    EXPECT_EQ(ArmX(), 0);
    EXPECT_EQ(animator.State(), "");

    figure.SetActive(true);
    // The frame of activation counts in full: 0.25 s of it moves the arm to 0.25.
    Play(1, 0.25f);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_NEAR(ArmX(), 0.25f, 1e-4f);

    // Shown by another component in the middle of a frame.
    class Shower : public Component {
    public:
        Ref<Object> target;

    private:
        void OnFrame() override {
            if (target) target->SetActive(true);
        }
    };
    figure.SetActive(false);
    EXPECT_EQ(animator.State(), "");
    // Here the activation comes from another component's OnFrame, when the frame is already under
    // way. The clip must still get the whole frame, and from its start: going on from where it was
    // hidden would give 0.5.
    Object::Create("Stagehand").Add<Shower>().target = figure;
    Play(1, 0.25f);
    EXPECT_NEAR(ArmX(), 0.25f, 1e-4f);
}

TEST_F(Animators, AFinishedClipStopsWriting) {
    auto& animator = MakeFigure(AnimationSet().Add("Raise", Raise()).Shared());
    animator.Play("Raise");
    // 1.2 s, past the end of the one-second clip, which stays in its last pose.
    Play(12);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_NEAR(ArmX(), 1, 1e-4f);
    // Moved by hand after the end, the arm must stay there, which shows that the animator no
    // longer writes to it.
    arm->SetLocalPosition({7, 7, 7});
    Play(5);
    EXPECT_EQ(arm->LocalPosition(), Vec3(7, 7, 7));
    // Playing it again starts it over.
    animator.Play("Raise");
    Play(5);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
}

TEST_F(Animators, AnUnknownStateIsALoggedError) {
    auto& animator = MakeFigure(AnimationSet().Add("Raise", Raise()).Shared());
    animator.Play("Raise");
    Play(2);
    animator.CrossFade("Dance", 0.2f);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Figure has no animation state Dance"}));
    EXPECT_EQ(animator.State(), "Raise");
    EXPECT_FALSE(animator.HasState("Dance"));
    // The failed fade leaves Raise running undisturbed: two frames before it and three after make
    // 0.5 s.
    Play(3);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
}
