/*
 * Keeps a star rating between 1 and 5, moves it one star at a time with a matching animation, and
 * on confirmation picks a link by the rating and closes the window.
 */
#include "Scripts/GUI/Settings/RateWindowController.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/World.h"
#include "Platform/Devices.h"
#include "Scripts/GUI/Settings/SettingsController.h"

namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void RateWindowController::OnStart() {
    if (starContainerAnimator) starContainerAnimator->Play("RateAnim" + std::to_string(selectedRating));
    UpdateButtons();
}

void RateWindowController::UpdateButtons() {
    SetActive(prevButton, selectedRating > 1);
    SetActive(prevDisabledButton, selectedRating <= 1);
    SetActive(nextButton, selectedRating < 5);
    SetActive(nextDisabledButton, selectedRating >= 5);
}

// Doesn't check the range itself: both arrow handlers return early at the ends of the scale. The
// old value is kept because the state name needs both, as in "RateAnim5to4".
void RateWindowController::Step(int by) {
    const int old = selectedRating;
    selectedRating += by;
    if (starContainerAnimator)
        starContainerAnimator->Play("RateAnim" + std::to_string(old) + "to" + std::to_string(selectedRating));
    UpdateButtons();
}

void RateWindowController::onPressPrevButton() {
    if (selectedRating < 2) return;
    Step(-1);
}

void RateWindowController::onPressNextButton() {
    if (selectedRating > 4) return;
    Step(+1);
}

void RateWindowController::onPressRateButton() {
    // Three stars or fewer open the mail on every platform. Four or five open a link only on
    // Android; elsewhere the window just closes.
    const Devices& devices = World::Current().devices;
    if (selectedRating <= 3)
        SettingsController::OpenLink("mailto:" + SettingsController::SupportMail());
    else if (devices.platform == RuntimePlatform::Android)
        SettingsController::OpenLink("market://details?id=" + devices.packageId);
    HideWithDimmer();
}
