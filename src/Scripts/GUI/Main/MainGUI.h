#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Globals/Mega/MegaBehavior.h"

class Animator;
class EmployeeBlockItem;
class Image;
class Text;
class VerticalLayout;
namespace MetricsTypes {
struct games;
}

// The screen over the office: the balance, the block of the game in development or the button that starts
// one, the calendar, the cards of the workers' requests, the free-coins badge, the tutorial's arrow and the
// buttons that open the windows. It registers itself as `G::O->mainGUI` at its start, and the code that
// changes what it shows asks it to redraw.
class MainGUI : public MegaBehavior {
public:
    Ref<Object> activeGameBlock;
    Ref<Object> barLeft, barRight, bar3d, barServer;  // code, art, 3D art, server code
    Ref<Object> barLeftOverlay, barRightOverlay, bar3dOverlay, barServerOverlay;
    Ref<Object> bubbleEndpointLeftOverlay, bubbleEndpointRightOverlay, bubbleEndpointServerOverlay,
        bubbleEndpointArt3DOverlay, bubbleEndpointScriptOverlay;
    Ref<Object> newGameBlock;  // holds "StartGameButton"
    Ref<Text> gameNameText;
    Ref<Image> gameIcon;
    Ref<Text> codeText, designText, art3dText, codeServerText;
    // The pips of the bugs found and of the notes to write; each child carries a `SwitchItem` and an image.
    Ref<Object> bugsContainer, notesContainer;
    Ref<VerticalLayout> newGameButtonContainer;
    Ref<Text> dateValue;
    Ref<Image> monthFill;
    Ref<Image> codeFill, graphicsFill, graphics3dFill, serverCodeFill;
    Ref<Image> gameIconFill;  // the ring round the icon: the script
    Ref<Object> employeeContainer;
    Template employeeBlockItem;
    Ref<Object> freeCoinsNotification;
    Ref<Text> moneyValueText;
    Ref<Animator> MoneyBlockContainer;
    Ref<Object> helpArrow;
    Ref<Object> tutorialUpgradeButton;
    Ref<Object> tutorialTechnicsUpgradeButton;
    int secLeft = 0;  // until the free coins are due
    float timeCounter = 0;
    float timeCounterInt = 0;
    int secsRefresh = 3600;  // seconds between free coins

    // Redraws the balance, the blocks, the bars and the calendar.
    void updateBar();
    void UpdateCalendar();
    // Rebuilds the request cards when the requests have changed or a card has run out.
    void UpdateEmployeeBlock();
    // Moves a work bubble above the bar that it flies to: "left", "bar3d", "server", "script" or the right.
    void AddBubbleToBar(Object& bubble, const std::string& bar);
    // Shakes the balance and buzzes: the player cannot pay for that.
    void NoMoneyAnim();
    void EnableHelpArrow();
    void DisableHelpArrow();
    void UpdateFreeButton();
    // The window buttons; each does nothing while the windows' host is missing.
    void onUpgradeButtonClick();
    void onStoreButtonClick();
    void onSettingsButtonClick();
    void onStaffUpgradeButtonClick();
    // The new-game button: opens the wizard.
    void onCreateGameClick();

    // How full a bar shows `current` of `target`: a started bar never looks empty, a bar of no target is
    // full.
    static float BarFill(int current, int target);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowGame(const MetricsTypes::games& game);
    void ShowPips(const MetricsTypes::games& game);
    // What the request cards were last built from.
    std::string RequestsSignature();
    bool ACardRanOut() const;
    void RebuildCards();

    std::string shownRequests;
    bool cardsBuilt = false;
    std::vector<Ref<EmployeeBlockItem>> cards;
};
