#include "Scripts/GUI/Popups/PopupGUI.h"

#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

void PopupGUI::OnStart() {
    if (G::O) G::O->popupGUI = this;
}

template <class Window>
Window& PopupGUI::Open(const Template& recipe) {
    Object& window = Instantiate(recipe, container.Get());
    window.SetLocalScale(1);
    auto& popup = window.Require<Window>();
    popup.popupAnimationType = PopupController::PopupAnimationType::WindowFullscreenCenter;
    popup.popupGUI = this;
    return popup;
}

void PopupGUI::UpgradePopup() {
    if (upgradePrefab) Open<PopupController>(upgradePrefab).Show();
    if (Tutorial::tutorialStep == 11 && G::O && G::O->mainGUI) G::O->mainGUI->DisableHelpArrow();
}

void PopupGUI::TutorialStepPopup(int step) {
    auto& card = Open<TutorialPopupController>(tutorialPrefab);
    card.customStep = step;
    card.ShowWithDimmer();
}
