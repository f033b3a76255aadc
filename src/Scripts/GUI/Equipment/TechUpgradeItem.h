#pragma once

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class ButtonAdvanced;
class Image;
class TechUpgradeController;
class Text;

// One upgrade row of a machine: its speed or its capacity, the value now, the level pips and the price of the
// next level, which the coin button pays, or, when the balance is short, a video.
class TechUpgradeItem : public MegaBehavior {
public:
    Ref<Text> techName, paramName, paramValue, upgradePrice;
    int techID = 0;  // the machine kind: its `Technics` id
    int currentLevel = 0;
    int maxLevel = 0;
    int upgradePriceValue = 0;  // coins of the step to the next level
    bool isCapacity = false;    // else the speed row
    Ref<Object> moneyButton, adsButton;
    Ref<Image> techImage;                 // the machine's picture, where the row has one
    Ref<Object> speedIcon, capacityIcon;  // the one of this row's kind is shown
    Ref<Object> pips;                     // one child for each level, lit up to the current one
    Ref<TechUpgradeController> upgradeController;
    Ref<Object> helpArrow;  // the tutorial's arrow at the printer's speed

    // Shows what the fields say; the window fills them first.
    void Draw();
    // Buys one level for coins.
    void UpgradeItem();
    // Buys one level for a rewarded video, which the finished video pays whether or not the window is
    // still open.
    void UpgradeAds();
    // Lifts the tutorial's arrow above every row.
    void MoveArrowOut();

private:
    void OnStart() override;
    void OnDestroy() override;
    void RaiseLevel();
    // One level more of a machine's speed or capacity, saved and given to every machine of its kind; false
    // at `last`.
    static bool RaiseLevel(int machine, bool capacity, int last);
};
