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

}  // namespace

Animations PersonAnimations() {
    static const Animations set =
        AnimationSet()
            .AddBlend("Blend Tree", "Forward", {{0, Standing(0)}, {1, Walking(0, 30)}})
            .AddBlend("Carrying", "Forward", {{0, Standing(armsForward)}, {1, Walking(armsForward, 4)}})
            .Add("PCRepair", Repairing())
            .StartWith("Blend Tree")
            .Shared();
    return set;
}
