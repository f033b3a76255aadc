/*
 * Builds the keyframed clips of the interface and collects them into animation sets, one for each
 * kind of element. Small helpers make the window clips from a start or end value, and
 * PopupAnimations() files them in pairs of show and hide states under the names a window's
 * animator plays. Each set is a function-local static: the first call builds it, and later calls
 * return the same one.
 */
#include "Content/Animations/UiAnimations.h"

#include "Content/Ui/Theme.h"

namespace {

// The panel grows out of the middle with a little overshoot while the window fades in.
Clip Pop(float from) {
    // The fade is done at half of popTime, so the panel is fully opaque while it overshoots and
    // settles at scale 1.
    return Clip(theme::popTime)
        .Scale("Panel", {{0, from}, {theme::popTime, 1, Ease::Overshoot}})
        .Fade("", {{0, 0}, {theme::popTime * 0.5f, 1, Ease::Out}});
}

// Scales down only as far as `to`, not to zero. Scale and fade end together, so the panel is gone
// by the time it reaches that size.
Clip Shrink(float to) {
    return Clip(theme::hideTime)
        .Scale("Panel", {{0, 1}, {theme::hideTime, to, Ease::In}})
        .Fade("", {{0, 1}, {theme::hideTime, 0, Ease::In}});
}

// Up from below the screen and back down again.
Clip Rise() {
    return Clip(theme::popTime)
        .Move("Panel", {{0, {0, -900, 0}}, {theme::popTime, {0, 0, 0}, Ease::Overshoot}})
        .Fade("", {{0, 0}, {theme::popTime * 0.5f, 1, Ease::Out}});
}

// Mirrors Rise(): both use the same 900 units, so change the two together.
Clip Sink() {
    return Clip(theme::hideTime)
        .Move("Panel", {{0, {0, 0, 0}}, {theme::hideTime, {0, -900, 0}, Ease::In}})
        .Fade("", {{0, 1}, {theme::hideTime, 0, Ease::In}});
}

// Serves both directions, so fading in also lasts hideTime rather than popTime.
Clip Fade(float from, float to) {
    return Clip(theme::hideTime).Fade("", {{0, from}, {theme::hideTime, to, Ease::Linear}});
}

}  // namespace

Animations PopupAnimations() {
    static const Animations set = AnimationSet()
                                      .Add("WindowFullscreenShow", Pop(0.8f))
                                      .Add("WindowFullscreenHide", Shrink(0.9f))
                                      .Add("WindowAlterShow", Rise())
                                      .Add("WindowAlterHide", Sink())
                                      .Add("WindowSmallShow", Pop(0.5f))
                                      .Add("WindowSmallHide", Shrink(0.6f))
                                      .Add("WindowFullscreenShowCenter", Pop(0.6f))
                                      .Add("WindowFullscreenHideCenter", Shrink(0.8f))
                                      .Add("WindowFadeIn", Fade(0, 1))
                                      .Add("WindowFadeOut", Fade(1, 0))
                                      .Shared();
    return set;
}

Animations ButtonAnimations() {
    // Starts at 0.9 with no key at full size before it, so the button snaps small at once, swells
    // to 1.07 by 0.12 s and settles at 1.
    static const Animations set =
        AnimationSet()
            .Add("ButtonTap", Clip(0.28f).Scale("Body", {{0, 0.9f}, {0.12f, 1.07f, Ease::Out}, {0.28f, 1}}))
            .Shared();
    return set;
}

Animations MoneyBarAnimations() {
    // The swings change sides and die down: -22, 20, -16, 11, -6. The last key is 0, which leaves
    // the bar in its place.
    static const Animations set = AnimationSet()
                                      .Add("MoneyBarShacking", Clip(0.5f).Move("", {{0, {0, 0, 0}},
                                                                                    {0.06f, {-22, 0, 0}},
                                                                                    {0.14f, {20, 0, 0}},
                                                                                    {0.22f, {-16, 0, 0}},
                                                                                    {0.30f, {11, 0, 0}},
                                                                                    {0.38f, {-6, 0, 0}},
                                                                                    {0.5f, {0, 0, 0}}}))
                                      .Shared();
    return set;
}

Animations HelpArrowAnimations() {
    // The first and last keys are equal, so the loop has no jump at its seam.
    static const Animations set =
        AnimationSet()
            .Add("Bob",
                 Clip(0.8f).Loop().Move("Sprite", {{0, {0, 0, 0}}, {0.4f, {0, 36, 0}}, {0.8f, {0, 0, 0}}}))
            .StartWith("Bob")
            .Shared();
    return set;
}

void RegisterUiAnimations() { RegisterAnimations("Button", ButtonAnimations()); }
