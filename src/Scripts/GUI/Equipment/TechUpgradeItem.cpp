/*
 * Draws one upgrade row and sells its next level for coins or for a video. Both ways end in the
 * static `RaiseLevel`, which works on the saved row and not on the figures shown, then have the
 * window rebuild its list, which replaces this very row. The speed row of one machine also carries
 * the tutorial's arrow, which is moved out of the row into the list and so has to be hidden
 * separately.
 */
#include "Scripts/GUI/Equipment/TechUpgradeItem.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Equipment/TechUpgradeController.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/ArrowAtButton.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/RewardedVideo.h"
#include "Scripts/Gameplay/Supply/TechnicsController.h"
#include "Scripts/PlayerData.h"

namespace {

// Together with `arrowStep` this picks the row that shows the arrow: the speed row of machine 5
// while the saved tutorial step is 11.
constexpr int printerID = 5;
constexpr int arrowStep = 11;
constexpr float maxedOpacity = 0.3f;

int SavedTutorialStep() { return static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number); }

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// A button that can still buy shows fully; one past the last level is faded and takes no press.
void SetBuyable(const Ref<Object>& button, bool buyable) {
    if (!button) return;
    if (auto* group = button->Get<CanvasGroup>()) group->alpha = buyable ? 1 : maxedOpacity;
    if (auto* behaviour = button->Get<ButtonAdvanced>()) behaviour->isEnabled = buyable;
}

}  // namespace

// Shows exactly one way to pay: at a price of 200, a balance of 200 brings up the coin button and
// 199 the video button. At the last level the one shown is faded.
void TechUpgradeItem::Draw() {
    const bool affordable = G::O->PlayerData->money >= upgradePriceValue;
    SetActive(moneyButton, affordable);
    SetActive(adsButton, !affordable);
    const bool buyable = currentLevel < maxLevel;
    SetBuyable(moneyButton, buyable);
    SetBuyable(adsButton, buyable);
    SetActive(speedIcon, !isCapacity);
    SetActive(capacityIcon, isCapacity);
    if (upgradePrice) upgradePrice->text = std::to_string(upgradePriceValue);
    if (!pips) return;
    // At level 2 of 5 with 8 pips, the first 5 are shown and the first 2 of them lit. Levels
    // beyond the number of pips are not drawn.
    for (int i = 0; i < pips->ChildCount(); ++i) {
        Object& pip = pips->Child(i);
        pip.SetActive(i < maxLevel);
        if (Object* lit = pip.FindChild("Lit")) lit->SetActive(i < currentLevel);
    }
}

void TechUpgradeItem::OnStart() {
    if (!helpArrow || isCapacity || techID != printerID || SavedTutorialStep() != arrowStep) return;
    bool known = false;
    const auto levels = G::O->Metrics->GetRowData<MetricsTypes::technics>(printerID, known);
    // Only a speed still at level 1 gets the arrow, so the row that replaces this one after the
    // purchase does not bring it back.
    if (!known || levels->manufacturing_time_upgrade != 1 || !moneyButton) return;
    helpArrow->SetActive(true);
    // Placed once the list has laid the rows out.
    Invoke(&TechUpgradeItem::MoveArrowOut, 0.1f);
}

void TechUpgradeItem::MoveArrowOut() {
    if (!helpArrow || !moneyButton || !upgradeController || !upgradeController->techContainer) return;
    // Over every card, and scrolling with them; the list does not place it.
    helpArrow->SetParent(upgradeController->techContainer.Get(), false);
    // The last sibling is drawn on top. The count is taken after the move, so it includes the
    // arrow itself.
    helpArrow->SetSiblingIndex(upgradeController->techContainer->ChildCount() - 1);
    // From below, so that it leaves the row's figure above the button in sight.
    PlaceArrowAtButton(*helpArrow, *moneyButton, {1, 0});
}

void TechUpgradeItem::OnDestroy() {
    // Once moved out, the arrow is no longer a child of this row and would stay visible after it.
    if (helpArrow) helpArrow->SetActive(false);
}

void TechUpgradeItem::UpgradeItem() {
    PlayerData& player = *G::O->PlayerData;
    // The balance may have changed since `Draw` chose the button, so it is compared again.
    if (player.money < upgradePriceValue) {
        if (G::O->mainGUI) G::O->mainGUI->NoMoneyAnim();
        return;
    }
    // Checked before paying, so that a press at the last level costs nothing.
    if (currentLevel >= maxLevel) return;
    // Paid before the level is raised, because raising it rebuilds the list and the new rows
    // choose their buttons by the balance.
    player.changeBalance(-upgradePriceValue);
    RaiseLevel();
}

void TechUpgradeItem::UpgradeAds() {
    if (currentLevel >= maxLevel) return;
    // The level is promised to this machine and row, and reaches the list only while it is still open.
    const int machine = techID;
    const bool capacity = isCapacity;
    const int last = maxLevel;
    const Ref<TechUpgradeController> window = upgradeController;
    const Ref<Object> arrow = helpArrow;
    // Takes copies and not `this`: the row may be gone by the time the video ends. The level is
    // raised even then, while the arrow and the window are touched only if they still exist.
    RewardedVideo::Show([machine, capacity, last, window, arrow] {
        if (!RaiseLevel(machine, capacity, last)) return;
        if (!capacity && machine == printerID && SavedTutorialStep() == arrowStep && arrow) {
            arrow->SetActive(false);
        }
        if (window) window->UpdateList();
    });
}

void TechUpgradeItem::RaiseLevel() {
    // False means that the saved level had already reached the last one; the list is then left
    // alone.
    if (!RaiseLevel(techID, isCapacity, maxLevel)) return;
    if (!isCapacity && techID == printerID && SavedTutorialStep() == arrowStep && helpArrow) {
        helpArrow->SetActive(false);
    }
    // This row goes with the old list.
    if (const Ref<TechUpgradeController> window = upgradeController) window->UpdateList();
}

// Reads the saved level afresh, since it may have risen after the row was drawn. With a last level
// of 5, a call at 4 saves 5 and returns true; another call finds 5 and changes nothing.
bool TechUpgradeItem::RaiseLevel(int machine, bool capacity, int last) {
    DataManager& metrics = *G::O->Metrics;
    const auto levels = metrics.GetRowData<MetricsTypes::technics>(machine);
    // A reference into the row, so the increment below changes the very row that is then saved.
    int& level = capacity ? levels->capacity_upgrade : levels->manufacturing_time_upgrade;
    if (level >= last) return false;
    ++level;
    metrics.UpdateRowData(levels);
    TechnicsController::UpdateTechnics(machine);
    return true;
}
