#pragma once

#include <array>
#include <vector>

#include "Globals/Mega/MegaBehavior.h"

namespace MetricsTypes {
struct staff;
}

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
    // What a parameter's button offers next: the last level reached, a level that the next tier opens, or
    // a level for `price` coins (or a video when the balance is short).
    struct Step {
        enum class Kind { Last, Locked, Open } kind = Kind::Last;
        int price = 0;
    };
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
    // The tier of a hired kind, from 0: the lowest of its speed and waiting time by fives and its capacity.
    static int Tier(const MetricsTypes::staff& row);
    // The next step of each parameter of a hired kind: speed, waiting time, capacity.
    static std::array<Step, 3> NextSteps(const MetricsTypes::staff& row);
    // The coins that hiring a kind costs, as its card shows them.
    static int HirePrice();
    // The price of everything that a kind's card offers for coins now: its hire, or each level that is
    // neither the last nor locked.
    static std::vector<int> PricesOnOffer(int kind);

private:
    void OnStart() override;
    void Redraw();
};
