/*
 * Decides, as the window starts, whether the tutorial's arrow is due and on which button, and
 * passes refreshes on to the staff cards. The arrow is hidden on creation. The start then compares
 * the tutorial step with the helper's saved row and, if the player has still to act, schedules the
 * method that places the arrow.
 */
#include "Scripts/GUI/Staff/StaffUpgradePopup.h"

#include "Engine/Scene/RectTransform.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Popups/ArrowAtButton.h"
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

constexpr float arrowDelay =
    0.3f;  // seconds, so that the cards have been laid out before the arrow is placed

std::shared_ptr<MetricsTypes::staff> HelperRow() {
    // Without metrics the result is null too, so OnStart treats that like a helper who has no row.
    if (!G::O || !G::O->Metrics) return nullptr;
    return G::O->Metrics->Find<MetricsTypes::staff>(
        [](const MetricsTypes::staff& staff) { return staff.staff_type == 3; });
}

}  // namespace

void StaffUpgradePopup::OnCreate() {
    if (helpArrow) helpArrow->SetActive(false);
}

void StaffUpgradePopup::OnStart() {
    const auto helper = HelperRow();
    if (Tutorial::tutorialStep == 9 && !helper) Invoke(&StaffUpgradePopup::Step9, arrowDelay);
    // Due while the helper has no row or is still at speed level 1; at level 2 the upgrade has
    // been made and no arrow comes.
    if (Tutorial::tutorialStep == 10 && !(helper && helper->speed_level != 1) && speedUpgradeButton)
        Invoke(&StaffUpgradePopup::Step10, arrowDelay);
}

void StaffUpgradePopup::UpdateBlocks() {
    for (const Ref<EmployeeUpgradeItem>& card : staffBlocks) {
        if (card) card->UpdateData();
    }
}

void StaffUpgradePopup::HideHelpArrow() {
    if (helpArrow) helpArrow->SetActive(false);
}

void StaffUpgradePopup::Step9() {
    if (hireButton) PointArrowAt(*hireButton);
}

void StaffUpgradePopup::Step10() {
    if (speedUpgradeButton) PointArrowAt(*speedUpgradeButton);
}

void StaffUpgradePopup::PointArrowAt(const Object& target) {
    if (!helpArrow) return;
    helpArrow->SetActive(true);
    PlaceArrowAtButton(*helpArrow, target);
}
