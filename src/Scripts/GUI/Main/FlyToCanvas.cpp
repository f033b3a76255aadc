/*
 * The screen gives the bubble its layer and its end point, then StartFly either starts the Fly
 * routine or drops the bubble. Fly works in two timed moves, a rise that grows the bubble from
 * nothing and a flight that brings it to its own scale, with a pause between them. The routine
 * destroys the bubble at its end, so a bubble flies once.
 */
#include "Scripts/GUI/Main/FlyToCanvas.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Globals/Global.h"
#include "Scripts/PlayerData.h"

namespace {

bool GameInDevelopment() { return G::O && G::O->PlayerData && G::O->PlayerData->currentGame; }

}  // namespace

void FlyToCanvas::OnCreate() {
    rectTransform = Owner().Rectangle();
    originalScale = Owner().LocalScale();
}

void FlyToCanvas::SetDefaultAppearance(const std::string& defaultAppearance) {
    // Hides every icon first, so that a bubble shows one at most, whatever the layout left
    // switched on.
    for (Ref<Object>* icon :
         {&designIcon, &musicIcon, &modellingIcon, &codeIcon, &codeAltIcon, &adminIcon, &bugsIcon}) {
        if (*icon) (*icon)->SetActive(false);
    }
    Ref<Object>* shown = nullptr;
    if (defaultAppearance == "code") shown = &codeIcon;
    if (defaultAppearance == "art") shown = &designIcon;
    if (defaultAppearance == "CodeServer") shown = &adminIcon;
    if (defaultAppearance == "Art3d") shown = &modellingIcon;
    if (defaultAppearance == "script") shown = &codeAltIcon;
    if (defaultAppearance == "test") shown = &bugsIcon;
    if (defaultAppearance == "note") shown = &musicIcon;
    if (shown && *shown) (*shown)->SetActive(true);
}

void FlyToCanvas::StartFly() {
    if (GameInDevelopment() && Owner().IsActive()) {
        Run(Fly());
    } else {
        // Under a hidden bar, or with no game to work on, it would wait unseen for ever.
        Owner().Destroy();
    }
}

Routine FlyToCanvas::Fly() {
    // Checked once, as the routine begins; a flight under way goes on to its end even if the game
    // is finished meanwhile.
    if (!GameInDevelopment()) {
        Owner().Destroy();
        co_return;
    }
    isFlying = true;
    Vec3 start = Owner().Position();
    // Without a camera or a start place the bubble rises from where it already stands.
    if (const Camera* camera = Camera::Main(); camera && startTransform) {
        start = Vec3(camera->WorldToScreen(startTransform->Position()), 0);
    }
    const Vec3 risen = start + Vec3(0, riseHeight, 0);
    // Copied here, so originalPosition must be set before the routine gets this far; a later
    // change does not bend the flight.
    const Vec3 end = originalPosition;
    // Must be read before the next line shrinks the bubble to nothing, as the flight ends at this
    // scale.
    originalScale = Owner().LocalScale();
    Owner().SetLocalScale(Vec3(0));

    float timer = 0;
    while (timer < riseDuration) {
        timer += Time::Delta();
        const float s = SmoothStep(timer / riseDuration);
        Owner().SetPosition(glm::mix(start, risen, s));
        Owner().SetLocalScale(glm::mix(Vec3(0), startScale, s));
        co_await NextFrame();
    }
    co_await Seconds(delayAfterRise);
    timer = 0;
    while (timer < flightTime) {
        timer += Time::Delta();
        const float s = SmoothStep(timer / flightTime);
        Owner().SetPosition(glm::mix(risen, end, s));
        Owner().SetLocalScale(glm::mix(startScale, originalScale, s));
        co_await NextFrame();
    }
    isFlying = false;
    Owner().Destroy();
}
