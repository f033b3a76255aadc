/*
 * Makes each window from its template, prepares it and shows it, and keeps the shade behind them.
 * The public methods follow one pattern: Open creates the window and sets its type and host, the
 * caller fills it where needed, and Show or ShowWithDimmer starts it. The publishing and delivery
 * windows bypass Show, so the calendar is not paused for them. Two of the tutorial's steps are
 * also watched here, to take the help arrow away once the window it leads to is open.
 */
#include "Scripts/GUI/Popups/PopupGUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Delivery/DeliveryPopupController.h"
#include "Scripts/GUI/Equipment/TechUpgradeController.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/GUI/Popups/FadingShade.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/Reviews/ReviewWindowController.h"
#include "Scripts/GUI/Settings/RateWindowController.h"
#include "Scripts/GUI/Settings/SettingsController.h"
#include "Scripts/GUI/Staff/StaffUpgradePopup.h"
#include "Scripts/GUI/Statistics/MonthlyStatsWindow.h"
#include "Scripts/GUI/Store/StoreController.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

void PopupGUI::OnStart() {
    if (G::O) G::O->popupGUI = this;
}

// Window must derive from PopupController. Open neither fills nor shows the window; the type is
// set here, before the caller's Show, because Show picks its animator state from it.
template <class Window>
Window& PopupGUI::Open(const Template& recipe) {
    Object& window = Instantiate(recipe, container.Get());
    window.SetLocalScale(1);
    auto& popup = window.Require<Window>();
    popup.popupAnimationType = PopupController::PopupAnimationType::WindowFullscreenCenter;
    popup.popupGUI = this;
    return popup;
}

void PopupGUI::Shade(bool shown) {
    if (!overlayObject) return;
    auto& fade = overlayObject->GetOrAdd<FadingShade>();
    // FadeIn starts from clear only when the shade is hidden, so a window opened over another does
    // not make it blink.
    if (shown)
        fade.FadeIn();
    else
        fade.FadeOut();
}

void PopupGUI::TutorialStepPopup(int step) {
    auto& card = Open<TutorialPopupController>(tutorialPrefab);
    card.customStep = step;
    card.ShowWithDimmer();
}

void PopupGUI::publicationPopup(int gameID) {
    // Show and ShowWithDimmer are not used for this window, so the shade is raised by hand;
    // PublishingController::Publish lowers it again.
    Shade(true);
    auto& window = Open<PublishingController>(publicationPrefab);
    window.Init(gameID);
    // It pops in like any window, but the calendar runs on while the game is being released.
    if (auto* animator = window.Get<Animator>())
        animator->Play(PopupController::ShowState(window.popupAnimationType));
}

void PopupGUI::MetacriticsPopup(int gameID) {
    auto& window = Open<ReviewWindowController>(metacriticsPrefab);
    window.Init(gameID);
    window.Show();
}

void PopupGUI::MonthlyPopup() { Open<MonthlyStatsWindow>(monthlyPrefab).Show(); }

void PopupGUI::deliveryPopup(int foodID) {
    // Only activity is tested, so a delivery window that is still playing its hide state also
    // blocks a new one.
    for (const DeliveryPopupController* open : FindAll<DeliveryPopupController>())
        if (open->Owner().IsActive()) return;
    Open<DeliveryPopupController>(deliveryPrefab).Init(foodID);
}

void PopupGUI::StaffUpgradePopup() {
    // The leading :: picks the window class, since inside PopupGUI the plain name finds this
    // method.
    Open<::StaffUpgradePopup>(staffUpgradePrefab).Show();
    if ((Tutorial::tutorialStep == 9 || Tutorial::tutorialStep == 10) && G::O && G::O->mainGUI)
        G::O->mainGUI->DisableHelpArrow();
}
void PopupGUI::newGamePopup() {
    // A closing wizard still exists for about a second until it is destroyed; it is passed over,
    // so the player can open a new one at once.
    for (NewGameCreationController* open : FindAll<NewGameCreationController>())
        if (!open->IsHiding()) return;
    Open<NewGameCreationController>(newGamePrefab).Show();
    if (G::O && G::O->Metrics && G::O->mainGUI &&
        static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number) == 3)
        G::O->mainGUI->DisableHelpArrow();
}

void PopupGUI::UpgradePopup() {
    auto& window = Open<TechUpgradeController>(upgradePrefab);
    // The list is filled before Show, so the window does not pop in empty.
    window.UpdateList();
    window.Show();
    // The last step of the tutorial points at the equipment button until the window is open; inside, the
    // printer's speed row takes the pointing over.
    if (G::O && G::O->Metrics && G::O->mainGUI &&
        static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number) == 11)
        G::O->mainGUI->DisableHelpArrow();
}

void PopupGUI::StorePopup() { Open<StoreController>(storePrefab).ShowWithDimmer(); }

void PopupGUI::settingsPopup() { Open<SettingsController>(settingsPrefab).ShowWithDimmer(); }

void PopupGUI::RateGamePopup() { Open<RateWindowController>(ratePrefab).ShowWithDimmer(); }
