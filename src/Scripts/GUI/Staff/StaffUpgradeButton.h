#pragma once

#include "Globals/Mega/MegaBehavior.h"

class EmployeeUpgradeItem;
class Text;

// One parameter's button on a staff card. It shows exactly one of four blocks: a level for coins, a level
// for a video, the lock of a level that the kind's next tier opens, or the last level reached.
class StaffUpgradeButton : public MegaBehavior {
public:
    Ref<Text> UpgradePrice;
    Ref<Text> LevelValue;  // on the lock: the tier that opens the next level
    Ref<Object> blockMoney;
    Ref<Object> blockAds;
    Ref<Object> blockMax;
    Ref<Object> blockLevelLock;
    Ref<EmployeeUpgradeItem> employeeUpgradeItem;
    int price = 0;  // shown on the money block
    int param = 1;  // 1 speed, 2 waiting time, 3 capacity

    // Shows one block and hides the other three.
    void ShowOnly(Object* block);
    void OnUpgradeMoneyClick();
};
