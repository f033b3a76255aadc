#pragma once

#include <vector>

#include "Scripts/GUI/Popups/PopupController.h"

class EmployeeUpgradeItem;

// The staff window: a card for the player, the courier and the helper. During the tutorial's hiring and
// upgrading steps an arrow points at the helper's hire button or at its speed button.
class StaffUpgradePopup : public PopupController {
public:
    std::vector<Ref<EmployeeUpgradeItem>> staffBlocks;
    Ref<Object> hireButton;  // the helper card's
    Ref<Object> helpArrow;
    Ref<Object> speedUpgradeButton;  // the helper card's

    void UpdateBlocks();
    void HideHelpArrow();
    // Points the arrow at the hire button.
    void Step9();

private:
    void OnCreate() override;
    void OnStart() override;

    // Points the arrow at the helper's speed.
    void Step10();
    void PointArrowAt(const Object& target);
};
