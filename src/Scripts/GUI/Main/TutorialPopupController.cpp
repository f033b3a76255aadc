/*
 * Chooses the step whose text and picture the card shows: a customStep other than 0 wins over the
 * saved step read at creation. The opener must set customStep before OnStart, or call SetText
 * again.
 */
#include "Scripts/GUI/Main/TutorialPopupController.h"

#include <fmt/format.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

void TutorialPopupController::OnCreate() {
    baseStep = static_cast<float>(G::O->Metrics->GetVariable("tutorial_step").number);
}

void TutorialPopupController::OnStart() {
    if (textField) textField->SetActive(false);
    SetText();
}

void TutorialPopupController::SetText() {
    std::string text = G::O->L10n->GetText(fmt::format("tutorial_step{}", baseStep));
    if (customStep != 0) text = G::O->L10n->GetText(fmt::format("tutorial_step{}", customStep));
    if (desc) desc->text = text;
    if (picture) picture->sprite = fmt::format("Tutorial/Step{}", customStep != 0 ? customStep : baseStep);
}

void TutorialPopupController::OnButtonPress() {
    // Reads the saved step anew, as it may have moved on since baseStep was taken.
    const int step = static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number);
    if ((step >= 9 && step <= 11) || step == 3) {
        // EnableHelpArrow reads the same saved step to choose its button, so these steps must
        // match the ones it knows.
        if (G::O->mainGUI) G::O->mainGUI->EnableHelpArrow();
    }
    HideWithDimmer();
    // The card of step 3 leads straight on to step 4, which dims the office again for its own card.
    if (step == 4) Tutorial::ShowTutorialStep(false);
}
