/*
 * Shows one block of the button by comparing pointers, and hands a tap to the staff card with the
 * button's own parameter and price.
 */
#include "Scripts/GUI/Staff/StaffUpgradeButton.h"

#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"

void StaffUpgradeButton::ShowOnly(Object* block) {
    for (Object* each : {blockMoney.Get(), blockAds.Get(), blockMax.Get(), blockLevelLock.Get()}) {
        // A null argument matches none of them, so it hides all four.
        if (each) each->SetActive(each == block);
    }
}

void StaffUpgradeButton::OnUpgradeMoneyClick() {
    if (employeeUpgradeItem) employeeUpgradeItem->UpgradeMoney(param, price);
}
