#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Globals/Mega/MegaBehavior.h"

// The one host of the game scene's windows: it makes each kind of window from its template under
// `container`, behind which `overlayObject` dims the office. It registers itself as `G::O->popupGUI` at
// its start; code that may run earlier tests that slot first.
class PopupGUI : public MegaBehavior {
public:
    Ref<Object> container;      // the windows are made under this
    Ref<Object> overlayObject;  // the dimmer, one for all windows
    Template newGamePrefab;
    Template tutorialPrefab;
    Template publicationPrefab;
    Template metacriticsPrefab;
    Template monthlyPrefab;
    Template deliveryPrefab;
    Template staffUpgradePrefab;
    Template upgradePrefab;
    Template storePrefab;
    Template settingsPrefab;
    Template ratePrefab;

    Object& getContainer() const { return *container; }

    // Eases the dimmer in or out.
    void Shade(bool shown);

    // The new-game wizard. While one is open, and not closing, another is not made.
    void newGamePopup();
    // The tutorial card of the saved step when `step` is 0, else the card of that step.
    void TutorialStepPopup(int step);
    // The publishing window of a game whose targets are met, over the dimmer; the calendar runs on.
    void publicationPopup(int gameID);
    // A past game's two reviews.
    void MetacriticsPopup(int gameID);
    // The month's takings, paid as the window opens.
    void MonthlyPopup();
    // The courier delivery of a food, asked for by its empty stand; nothing while one is open. It appears
    // without the show animation, and the calendar runs on.
    void deliveryPopup(int foodID);
    // The staff window.
    void StaffUpgradePopup();
    // The equipment window, filled before it shows; it takes the tutorial's arrow off its button.
    void UpgradePopup();
    // The free coins, over the dimmer.
    void StorePopup();
    void settingsPopup();
    // The stars, which the wizard asks for after the studio's tenth game and every hundredth.
    void RateGamePopup();

private:
    void OnStart() override;
    // A window from its template under the container, at scale 1, set to pop open from the centre.
    template <class Window>
    Window& Open(const Template& recipe);
};
