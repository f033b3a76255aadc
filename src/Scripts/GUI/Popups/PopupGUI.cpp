#include "Scripts/GUI/Popups/PopupGUI.h"

#include "Globals/Global.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"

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

void PopupGUI::TutorialStepPopup(int step) {
    auto& card = Open<TutorialPopupController>(tutorialPrefab);
    card.customStep = step;
    card.ShowWithDimmer();
}
