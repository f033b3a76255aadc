#pragma once

#include "Engine/Scene/Ref.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Animator;

// Asks for one to five stars after the studio's tenth game and every hundredth: a low rating goes to the
// support mail, a high one to the game's store page where there is one.
class RateWindowController : public PopupController {
public:
    // States "RateAnim1" to "RateAnim5", and "RateAnim" + old + "to" + new for each step.
    Ref<Animator> starContainerAnimator;
    Ref<Object> nextButton, prevButton, nextDisabledButton, prevDisabledButton;
    int selectedRating = 5;

    void onPressPrevButton();
    void onPressNextButton();
    void onPressRateButton();
    // Each arrow, or its faded twin at the end of the scale.
    void UpdateButtons();

private:
    void OnStart() override;
    void Step(int by);
};
