#include "Content/Animations/PersonAnimations.h"

namespace {

constexpr float stride = 0.7f;  // seconds of one walking cycle at full speed

// Arms forward and bent, as if holding a tray before the chest.
constexpr float armsForward = -70;

Clip Standing(float arms) {
    return Clip(2.4f)
        .Loop()
        .Move("Hips", {{0, {0, 0, 0}}, {1.2f, {0, -0.012f, 0}}, {2.4f, {0, 0, 0}}})
        .Turn("Head", {{0, {0, 0, 0}}, {1.2f, {2, 4, 0}}, {2.4f, {0, 0, 0}}})
        .Turn("ArmL", {{0, {arms, 0, -4}}, {1.2f, {arms + 3, 0, -6}}, {2.4f, {arms, 0, -4}}})
        .Turn("ArmR", {{0, {arms, 0, 4}}, {1.2f, {arms + 3, 0, 6}}, {2.4f, {arms, 0, 4}}});
}

// Legs swing in opposition; with free arms they swing against the legs.
Clip Walking(float arms, float armSwing) {
    const float half = stride / 2;
    const float quarter = stride / 4;
    return Clip(stride)
        .Loop()
        .Move("Hips", {{0, {0, 0, 0}},
                       {quarter, {0, 0.045f, 0}},
                       {half, {0, 0, 0}},
                       {half + quarter, {0, 0.045f, 0}},
                       {stride, {0, 0, 0}}})
        .Turn("Torso", {{0, {6, -5, 0}}, {half, {6, 5, 0}}, {stride, {6, -5, 0}}})
        .Turn("LegL", {{0, {-32, 0, 0}}, {half, {32, 0, 0}}, {stride, {-32, 0, 0}}})
        .Turn("LegR", {{0, {32, 0, 0}}, {half, {-32, 0, 0}}, {stride, {32, 0, 0}}})
        .Turn("ArmL", {{0, {arms + armSwing, 0, -5}},
                       {half, {arms - armSwing, 0, -5}},
                       {stride, {arms + armSwing, 0, -5}}})
        .Turn("ArmR", {{0, {arms - armSwing, 0, 5}},
                       {half, {arms + armSwing, 0, 5}},
                       {stride, {arms - armSwing, 0, 5}}});
}

Clip Repairing() {
    return Clip(0.5f)
        .Loop()
        .Turn("ArmL", {{0, {-60, 0, -8}}, {0.5f, {-60, 0, -8}}})
        .Turn("ArmR", {{0, {-50, 0, 6}}, {0.18f, {-105, 0, 6}, Ease::Out}, {0.5f, {-50, 0, 6}, Ease::In}})
        .Turn("Torso", {{0, {10, 0, 0}}, {0.5f, {10, 0, 0}}})
        .Turn("Head", {{0, {12, 0, 0}}, {0.5f, {12, 0, 0}}});
}

// --- At the desk. The seat is a little lower than the hips stand, and the thighs reach under the desk. ---

constexpr float seatDrop = -0.03f;
constexpr float thighs = -82;

// The seated base that every desk clip adds its upper body to.
Clip& Seated(Clip& clip) {
    const float end = clip.length;
    return clip.Move("Hips", {{0, {0, seatDrop, 0}}, {end, {0, seatDrop, 0}}})
        .Turn("LegL", {{0, {thighs, 0, -3}}, {end, {thighs, 0, -3}}})
        .Turn("LegR", {{0, {thighs, 0, 3}}, {end, {thighs, 0, 3}}});
}

// Hands on the keyboard, fingers pattering: the forearms bob out of step, the head nods to the screen.
Clip Typing() {
    Clip clip(0.6f);
    clip.Loop()
        .Turn("Torso", {{0, {8, 0, 0}}, {0.3f, {9, 1, 0}}, {0.6f, {8, 0, 0}}})
        .Turn("Head", {{0, {4, -3, 0}}, {0.3f, {6, 3, 0}}, {0.6f, {4, -3, 0}}})
        .Turn("ArmL", {{0, {-68, 0, 12}}, {0.15f, {-74, 0, 12}}, {0.3f, {-68, 0, 12}}, {0.6f, {-68, 0, 12}}})
        .Turn("ArmR",
              {{0, {-68, 0, -12}}, {0.3f, {-68, 0, -12}}, {0.45f, {-74, 0, -12}}, {0.6f, {-68, 0, -12}}});
    return Seated(clip);
}

// Slumped over the keyboard, head down on folded arms, breathing slowly; the "Zz" floats up and starts
// again.
Clip Dozing() {
    Clip clip(2.4f);
    clip.Loop()
        .Turn("Torso", {{0, {30, 0, 0}}, {1.2f, {33, 0, 0}}, {2.4f, {30, 0, 0}}})
        .Turn("Head", {{0, {32, 0, 14}}, {1.2f, {34, 0, 16}}, {2.4f, {32, 0, 14}}})
        .Turn("ArmL", {{0, {-84, 0, 34}}, {2.4f, {-84, 0, 34}}})
        .Turn("ArmR", {{0, {-84, 0, -34}}, {2.4f, {-84, 0, -34}}})
        .Show("Zz", {{0, 1}, {2.4f, 1}})
        .Move("Zz", {{0, {0, 0, 0}, Ease::Linear}, {2.4f, {0.12f, 0.3f, 0}, Ease::Linear}})
        .Scale("Zz", {{0, 0.6f, Ease::Linear}, {0.6f, 1.0f}, {2.4f, 1.1f}});
    return Seated(clip);
}

// Typing while nodding off: the head sinks, jerks up and sinks again.
Clip TypingDozily() {
    Clip clip(3.0f);
    clip.Loop()
        .Turn("Torso", {{0, {8, 0, 0}}, {1.8f, {16, 0, 0}}, {2.1f, {6, 0, 0}, Ease::Out}, {3.0f, {8, 0, 0}}})
        .Turn("Head", {{0, {6, 0, 0}}, {1.8f, {34, 0, 6}}, {2.05f, {-4, 0, 0}, Ease::Out}, {3.0f, {6, 0, 0}}})
        .Turn("ArmL", {{0, {-68, 0, 12}}, {0.2f, {-73, 0, 12}}, {0.4f, {-68, 0, 12}}, {3.0f, {-66, 0, 12}}})
        .Turn("ArmR",
              {{0, {-68, 0, -12}}, {0.5f, {-73, 0, -12}}, {0.7f, {-68, 0, -12}}, {3.0f, {-66, 0, -12}}});
    return Seated(clip);
}

// The computer burns: both arms high over the head, waving wildly, the body bouncing on the chair.
Clip Panicking() {
    Clip clip(0.5f);
    clip.Loop()
        .Move("Hips", {{0, {0, seatDrop, 0}},
                       {0.125f, {0, seatDrop + 0.05f, 0}},
                       {0.25f, {0, seatDrop, 0}},
                       {0.375f, {0, seatDrop + 0.05f, 0}},
                       {0.5f, {0, seatDrop, 0}}})
        .Turn("LegL", {{0, {thighs, 0, -3}}, {0.5f, {thighs, 0, -3}}})
        .Turn("LegR", {{0, {thighs, 0, 3}}, {0.5f, {thighs, 0, 3}}})
        .Turn("Torso", {{0, {-8, -8, 0}}, {0.25f, {-8, 8, 0}}, {0.5f, {-8, -8, 0}}})
        .Turn("Head", {{0, {-14, 12, 0}}, {0.25f, {-14, -12, 0}}, {0.5f, {-14, 12, 0}}})
        .Turn("ArmL", {{0, {-10, 0, -150}}, {0.25f, {-10, 0, -120}}, {0.5f, {-10, 0, -150}}})
        .Turn("ArmR", {{0, {-10, 0, 120}}, {0.25f, {-10, 0, 150}}, {0.5f, {-10, 0, 120}}});
    return clip;
}

// --- On foot ---

// Grows from nothing with a small bounce, as a walker steps out of the bus, a cabin or a chair.
Clip Appearing() {
    return Clip(0.4f)
        .Scale("", {{0, 0.2f}, {0.3f, 1.08f, Ease::Out}, {0.4f, 1.0f}})
        .Turn("ArmL", {{0, {0, 0, -30}}, {0.4f, {0, 0, -4}}})
        .Turn("ArmR", {{0, {0, 0, 30}}, {0.4f, {0, 0, 4}}});
}

// A little hop before shrinking away.
Clip Vanishing() {
    return Clip(0.35f)
        .Move("Hips", {{0, {0, 0, 0}}, {0.15f, {0, 0.08f, 0}, Ease::Out}, {0.35f, {0, -0.05f, 0}, Ease::In}})
        .Turn("ArmL", {{0, {0, 0, -4}}, {0.15f, {0, 0, -40}}, {0.35f, {0, 0, -20}}})
        .Turn("ArmR", {{0, {0, 0, 4}}, {0.15f, {0, 0, 40}}, {0.35f, {0, 0, 20}}});
}

// Hands on the hips, tapping a foot and shaking the head.
Clip WaitingAngrily() {
    return Clip(0.8f)
        .Loop()
        .Turn("ArmL", {{0, {-20, 0, -35}}, {0.8f, {-20, 0, -35}}})
        .Turn("ArmR", {{0, {-20, 0, 35}}, {0.8f, {-20, 0, 35}}})
        .Turn(
            "LegR",
            {{0, {0, 0, 0}}, {0.2f, {-16, 0, 0}, Ease::Out}, {0.4f, {0, 0, 0}, Ease::In}, {0.8f, {0, 0, 0}}})
        .Turn("Head", {{0, {-6, -14, 0}}, {0.4f, {-6, 14, 0}}, {0.8f, {-6, -14, 0}}})
        .Turn("Torso", {{0, {-4, 0, 0}}, {0.8f, {-4, 0, 0}}});
}

// Fists up by the chin, jabbing left and right straight out at the bag.
Clip Boxing() {
    return Clip(0.8f)
        .Loop()
        .Move("Hips", {{0, {0, -0.05f, 0}},
                       {0.2f, {0, -0.03f, 0}},
                       {0.4f, {0, -0.05f, 0}},
                       {0.6f, {0, -0.03f, 0}},
                       {0.8f, {0, -0.05f, 0}}})
        .Turn("LegL", {{0, {-14, 0, -4}}, {0.8f, {-14, 0, -4}}})
        .Turn("LegR", {{0, {12, 0, 4}}, {0.8f, {12, 0, 4}}})
        .Turn("Torso", {{0, {8, -14, 0}},
                        {0.2f, {8, 12, 0}},
                        {0.4f, {8, -14, 0}},
                        {0.6f, {8, -14, 0}},
                        {0.8f, {8, -14, 0}}})
        .Turn("ArmL", {{0, {-145, 0, 20}},
                       {0.12f, {-88, 0, 4}, Ease::Out},
                       {0.3f, {-145, 0, 20}},
                       {0.8f, {-145, 0, 20}}})
        .Turn("ArmR", {{0, {-145, 0, -20}},
                       {0.4f, {-145, 0, -20}},
                       {0.52f, {-88, 0, -4}, Ease::Out},
                       {0.7f, {-145, 0, -20}},
                       {0.8f, {-145, 0, -20}}});
}

// Bent over the table, both hands on the rods, twisting them to and fro.
Clip PlayingFootball() {
    return Clip(0.6f)
        .Loop()
        .Turn("Torso", {{0, {22, -10, 0}}, {0.3f, {22, 10, 0}}, {0.6f, {22, -10, 0}}})
        .Turn("ArmL", {{0, {-62, 0, 8}}, {0.3f, {-48, 0, 8}}, {0.6f, {-62, 0, 8}}})
        .Turn("ArmR", {{0, {-48, 0, -8}}, {0.3f, {-62, 0, -8}}, {0.6f, {-48, 0, -8}}})
        .Turn("Head", {{0, {10, 8, 0}}, {0.3f, {10, -8, 0}}, {0.6f, {10, 8, 0}}});
}

// Four ways to stand about: a long stretch, a look round, a glance at a phone and hands behind the head.
Clip Idling(int way) {
    switch (way) {
        case 1:
            return Clip(3.0f)
                .Loop()
                .Turn("ArmL",
                      {{0, {0, 0, -4}}, {1.0f, {-170, 0, -10}}, {2.0f, {-170, 0, -14}}, {3.0f, {0, 0, -4}}})
                .Turn("ArmR",
                      {{0, {0, 0, 4}}, {1.0f, {-170, 0, 10}}, {2.0f, {-170, 0, 14}}, {3.0f, {0, 0, 4}}})
                .Turn("Torso", {{0, {0, 0, 0}}, {1.0f, {-8, 0, 0}}, {2.0f, {-10, 0, 0}}, {3.0f, {0, 0, 0}}});
        case 2:
            return Clip(4.0f)
                .Loop()
                .Turn("Head", {{0, {0, 0, 0}},
                               {1.0f, {-4, 45, 0}},
                               {2.0f, {-4, 45, 0}},
                               {3.0f, {-4, -45, 0}},
                               {4.0f, {0, 0, 0}}})
                .Turn("ArmL", {{0, {0, 0, -4}}, {4.0f, {0, 0, -4}}})
                .Turn("ArmR", {{0, {0, 0, 4}}, {4.0f, {0, 0, 4}}});
        case 3:
            return Clip(2.0f)
                .Loop()
                .Turn("Head", {{0, {28, 0, 0}}, {1.0f, {30, 4, 0}}, {2.0f, {28, 0, 0}}})
                .Turn("ArmR", {{0, {-80, -20, -30}},
                               {0.9f, {-84, -20, -30}},
                               {1.0f, {-78, -20, -30}},
                               {2.0f, {-80, -20, -30}}})
                .Turn("ArmL", {{0, {0, 0, -4}}, {2.0f, {0, 0, -4}}});
        default:
            return Clip(2.4f)
                .Loop()
                .Turn("ArmL", {{0, {-165, 0, 40}}, {2.4f, {-165, 0, 40}}})
                .Turn("ArmR", {{0, {-165, 0, -40}}, {2.4f, {-165, 0, -40}}})
                .Turn("Head", {{0, {-10, 0, 0}}, {1.2f, {-14, 0, 4}}, {2.4f, {-10, 0, 0}}})
                .Move("Hips", {{0, {0, 0, 0}}, {1.2f, {0, -0.01f, 0}}, {2.4f, {0, 0, 0}}});
    }
}

// Sitting on the floor: cross-legged and swaying, or leaning back on the hands.
Clip Grounding(int way) {
    const float hips = -0.5f;
    if (way == 1) {
        return Clip(3.0f)
            .Loop()
            .Move("Hips", {{0, {0, hips, 0}}, {3.0f, {0, hips, 0}}})
            .Turn("LegL", {{0, {-88, -35, 0}}, {3.0f, {-88, -35, 0}}})
            .Turn("LegR", {{0, {-88, 35, 0}}, {3.0f, {-88, 35, 0}}})
            .Turn("Torso", {{0, {4, 0, -5}}, {1.5f, {4, 0, 5}}, {3.0f, {4, 0, -5}}})
            .Turn("ArmL", {{0, {-40, 0, 18}}, {3.0f, {-40, 0, 18}}})
            .Turn("ArmR", {{0, {-40, 0, -18}}, {3.0f, {-40, 0, -18}}});
    }
    return Clip(3.0f)
        .Loop()
        .Move("Hips", {{0, {0, hips, 0}}, {3.0f, {0, hips, 0}}})
        .Turn("LegL", {{0, {-84, 0, -6}}, {3.0f, {-84, 0, -6}}})
        .Turn("LegR", {{0, {-80, 0, 6}}, {1.5f, {-70, 0, 6}}, {3.0f, {-80, 0, 6}}})
        .Turn("Torso", {{0, {-22, 0, 0}}, {1.5f, {-24, 0, 0}}, {3.0f, {-22, 0, 0}}})
        .Turn("ArmL", {{0, {30, 0, -14}}, {3.0f, {30, 0, -14}}})
        .Turn("ArmR", {{0, {30, 0, 14}}, {3.0f, {30, 0, 14}}})
        .Turn("Head", {{0, {-16, 0, 0}}, {1.5f, {-18, 10, 0}}, {3.0f, {-16, 0, 0}}});
}

}  // namespace

Animations PersonAnimations() {
    const auto walking = std::vector<AnimationSet::Stop>{{0, Standing(0)}, {1, Walking(0, 30)}};
    static const Animations set =
        AnimationSet()
            // The player's name for it, and the staff's.
            .AddBlend("Blend Tree", "Forward", walking)
            .AddBlend("BlendTree", "Forward", walking)
            .AddBlend("Carrying", "Forward", {{0, Standing(armsForward)}, {1, Walking(armsForward, 4)}})
            .Add("PCRepair", Repairing())
            .Add("Working", Typing())
            .Add("TypingDoze", TypingDozily())
            .Add("Sleeping", Dozing())
            .Add("Panic1", Panicking())
            .Add("FadeIn", Appearing(), "BlendTree")
            .Add("FadeOut", Vanishing())
            .Add("AngryWaiting", WaitingAngrily())
            .Add("Boxing1", Boxing())
            .Add("Football", PlayingFootball())
            .Add("Idle1", Idling(1))
            .Add("Idle2", Idling(2))
            .Add("Idle3", Idling(3))
            .Add("Idle4", Idling(4))
            .Add("Grounding1", Grounding(1))
            .Add("Grounding2", Grounding(2))
            .StartWith("Blend Tree")
            .Shared();
    return set;
}
