#include "Scripts/GUI/Staff/StaffUpgradePopup.h"

#include "Engine/Scene/RectTransform.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

constexpr float arrowDelay = 0.3f;  // seconds, so that the cards have been laid out

std::shared_ptr<MetricsTypes::staff> HelperRow() {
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
    if (Tutorial::tutorialStep == 10 && !(helper && helper->speed_level != 1) && speedUpgradeButton)
        PointArrowAt(*speedUpgradeButton);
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

void StaffUpgradePopup::PointArrowAt(const Object& target) {
    if (!helpArrow) return;
    helpArrow->SetActive(true);
    helpArrow->SetPosition(target.Position());
    const Vec2 half = target.Rectangle() ? target.Rectangle()->SizeDelta() / 2.0f : Vec2(0);
    helpArrow->SetLocalPosition(helpArrow->LocalPosition() + Vec3(half, 0));
}
