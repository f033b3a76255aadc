#include "Content/Animations/SeatedAnimations.h"

namespace {

constexpr float sitDrop = -0.12f;  // the hips sink onto the chair's seat
constexpr float thighs = -85;      // degrees forward, the knees over the seat's edge

// Thighs forward and the body low: every seated clip starts from this.
Clip Seated(float seconds) {
    return Clip(seconds)
        .Loop()
        .Move("Hips", {{0, {0, sitDrop, 0}}, {seconds, {0, sitDrop, 0}}})
        .Turn("LegL", {{0, {thighs, 0, -3}}, {seconds, {thighs, 0, -3}}})
        .Turn("LegR", {{0, {thighs, 0, 3}}, {seconds, {thighs, 0, 3}}});
}

// Forearms on the keyboard, the hands taking turns in quick taps; the head nods with the rhythm.
Clip Typing() {
    return Seated(0.4f)
        .Turn("Torso", {{0, {8, 0, 0}}, {0.4f, {8, 0, 0}}})
        .Turn("ArmL",
              {{0, {-62, 0, -10}}, {0.1f, {-70, 0, -10}}, {0.2f, {-62, 0, -10}}, {0.4f, {-62, 0, -10}}})
        .Turn("ArmR", {{0, {-62, 0, 10}}, {0.2f, {-62, 0, 10}}, {0.3f, {-70, 0, 10}}, {0.4f, {-62, 0, 10}}})
        .Turn("Head", {{0, {6, 0, 0}}, {0.2f, {9, 2, 0}}, {0.4f, {6, 0, 0}}});
}

// Leaning back with the head dropped to one side and the arms hanging, breathing slowly: above the
// monitor, so that the camera sees the face asleep.
Clip Dozing() {
    return Seated(3)
        .Turn("Torso", {{0, {-14, 0, 0}}, {1.5f, {-17, 0, 0}}, {3, {-14, 0, 0}}})
        .Turn("Head", {{0, {-16, 0, 24}}, {1.5f, {-20, 0, 27}}, {3, {-16, 0, 24}}})
        .Turn("ArmL", {{0, {6, 0, -12}}, {3, {6, 0, -12}}})
        .Turn("ArmR", {{0, {6, 0, 12}}, {3, {6, 0, 12}}});
}

// Both arms up and waving, the body shaking from side to side.
Clip Panicking() {
    return Seated(0.5f)
        .Turn("Torso", {{0, {-6, -10, 0}}, {0.25f, {-6, 10, 0}}, {0.5f, {-6, -10, 0}}})
        .Turn("ArmL", {{0, {-170, 0, -30}}, {0.25f, {-150, 0, -10}}, {0.5f, {-170, 0, -30}}})
        .Turn("ArmR", {{0, {-150, 0, 10}}, {0.25f, {-170, 0, 30}}, {0.5f, {-150, 0, 10}}})
        .Turn("Head", {{0, {-12, 8, 0}}, {0.25f, {-12, -8, 0}}, {0.5f, {-12, 8, 0}}});
}

}  // namespace

Animations SeatedAnimations() {
    static const Animations set = AnimationSet()
                                      .Add("Working", Typing())
                                      .Add("Sleeping", Dozing())
                                      .Add("Panic1", Panicking())
                                      .StartWith("Working")
                                      .Shared();
    return set;
}
