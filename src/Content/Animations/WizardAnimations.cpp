/*
 * Makes the sliding clips of the wizard's strip for a given width and number of screens, and the
 * fixed clips of its tip bubble. The strip's set depends on its arguments and is built anew at
 * each call, while the tip's is built once and shared.
 */
#include "Content/Animations/WizardAnimations.h"

#include <string>

namespace {

constexpr float slideTime = 0.42f;  // seconds; the forward lock of a second outlasts it

Clip Slide(float from, float to) {
    return Clip(slideTime).Move("", {{0, {from, 0, 0}}, {slideTime, {to, 0, 0}, Ease::Overshoot}});
}

}  // namespace

Animations WizardStripAnimations(float width, int screens) {
    AnimationSet set;
    for (int n = 1; n <= screens; ++n) {
        // The strip moves left to bring later screens into view. With a width of 1000, screen 2
        // rests at -1000: "Forward2" runs from 0 to -1000 and "Back2" from -2000 to -1000.
        const float at = -width * static_cast<float>(n - 1);
        set.Add("Forward" + std::to_string(n), Slide(at + width, at));
        set.Add("Back" + std::to_string(n), Slide(at - width, at));
    }
    return set.Shared();
}

Animations TipAnimations() {
    static const Animations set =
        AnimationSet()
            .Add("ShowTip", Clip(3.2f)
                                .Fade("", {{0, 0}, {0.15f, 1, Ease::Out}, {2.8f, 1}, {3.2f, 0, Ease::In}})
                                .Scale("", {{0, 0.85f}, {0.25f, 1, Ease::Overshoot}}))
            .Add("TipOn", Clip(0.25f)
                              .Fade("", {{0, 0}, {0.15f, 1, Ease::Out}})
                              .Scale("", {{0, 0.85f}, {0.25f, 1, Ease::Overshoot}}))
            .Add("TipOff", Clip(0.01f).Fade("", {{0, 0}, {0.01f, 0}}))
            .Shared();
    return set;
}
