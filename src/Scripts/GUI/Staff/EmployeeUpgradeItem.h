#pragma once

#include "Globals/Mega/MegaBehavior.h"

class Image;
class StaffUpgradeButton;
class StaffUpgradePopup;
class Text;

// One staff kind's card in the staff window: the player (1), the courier (2) or the helper (3). An owned
// kind shows its speed, waiting time and capacity with a button each, a level for coins or for a video up
// to the cap of its tier; a kind not yet hired shows what it does and its price. Levels are saved in the
// kind's `staff` row and given at once to the player and the helper.
class EmployeeUpgradeItem : public MegaBehavior {
public:
    Ref<Text> paramName1, paramName2, paramName3;     // set in the layout
    Ref<Text> paramValue1, paramValue2, paramValue3;  // speed, waiting time, capacity
    Ref<StaffUpgradeButton> paramButton1, paramButton2, paramButton3;
    Ref<Text> employeeName;    // set in the layout
    Ref<Text> employeeRole;    // set in the layout
    Ref<Text> employeeRating;  // the tier, from 1
    Ref<Image> employeePhoto;  // set in the layout
    Ref<Object> hireButton;
    Ref<Text> hireButtonPrice;
    Ref<Object> descriptionBlock;
    Ref<Object> upgradeBlock;
    Ref<Object> paramsBlock;
    Ref<Text> descriptionText;
    Ref<Image> progressFill;  // progress within the tier
    Ref<Text> progressText;   // the same in per cent
    Ref<Text> progressLevel;  // the tier, from 1
    int staffDictId = 1;
    Ref<StaffUpgradePopup> staffUpgradePopup;
    int upgradeParam = 1;  // of the pending upgrade

    // Draws the card from the staff tables and the balance.
    void UpdateData();
    void purchaseStaff();
    void UpgradeMoney(int paramType, int price);
    // A level for a video, which the finished video pays whether or not the window is still open.
    void UpgradeAds(int paramType);
    void UpgradeParamValue();

    // One level more of a parameter (1 speed, 2 waiting time, 3 capacity) in the kind's saved row, given to
    // the player or the helper at once. False when the kind is not hired.
    static bool RaiseLevel(int kind, int param);

private:
    void OnStart() override;
    void Redraw();
};
