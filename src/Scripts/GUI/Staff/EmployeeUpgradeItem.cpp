/*
 * Draws a staff card and carries out its hires and upgrades. The kind's saved row is the single
 * source: no row means not hired, and tier, progress and offered steps are all worked out from its
 * three levels. Coin and video upgrades both end in RaiseLevel, which changes and saves the row
 * before the card is redrawn from it. NextSteps decides what may be bought, both for the buttons
 * and for the list of prices on offer.
 */
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/RewardedVideo.h"
#include "Scripts/GUI/Staff/StaffUpgradeButton.h"
#include "Scripts/GUI/Staff/StaffUpgradePopup.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"

namespace {

using MetricsTypes::staff;

constexpr int tierLevels = 5;  // speed and waiting-time levels in a tier
constexpr int tierSpan = 11;   // levels gained across a tier: 5 + 5 + 1

// Null when the kind has no row, which the callers read as not hired.
std::shared_ptr<staff> RowOf(int kind) {
    return G::O->Metrics->Find<staff>([kind](const staff& row) { return row.staff_type == kind; });
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A level row's value and price, or none when the table has no such level.
template <class Row, class Value>
bool ReadLevel(int level, Value Row::*field, int& value, int& price) {
    bool known = false;
    const auto row = G::O->Dictionary->GetRowData<Row>(level, known);
    // Leaves both outputs untouched for an unknown level, so a caller has to set defaults first or
    // check the result.
    if (!known) return false;
    value = (*row).*field;
    price = row->price;
    return true;
}

}  // namespace

void EmployeeUpgradeItem::OnStart() { UpdateData(); }

void EmployeeUpgradeItem::UpdateData() {
    if (!G::O || !G::O->Metrics || !G::O->Dictionary) return;
    DataManager& design = *G::O->Dictionary;
    const auto row = RowOf(staffDictId);
    if (!row) {
        if (descriptionText && G::O->L10n) descriptionText->text = G::O->L10n->GetText("assistant_text");
        SetText(hireButtonPrice, std::to_string(HirePrice()));
        SetShown(descriptionBlock, true);
        SetShown(hireButton, true);
        SetShown(upgradeBlock, false);
        SetShown(paramsBlock, false);
        return;
    }
    SetShown(descriptionBlock, false);
    SetShown(hireButton, false);
    SetShown(upgradeBlock, true);
    SetShown(paramsBlock, true);
    const auto kind = design.GetRowData<DictTypes::Stuff>(staffDictId);
    const int s = row->speed_level;
    const int w = row->waiting_time_level;
    const int c = row->capacity_level;
    const bool player = staffDictId == 1;

    // The player's card shows the speed of the next level, and of its own at the last one.
    int speed = 1;
    int price = 0;
    // Only the player tries level s + 1; the other kinds skip that read and take their current
    // level. When the player has no next level, the failed read falls through to the current one.
    // The table holds an addition to the kind's base: 3 from the table on a base of 4 shows 7.
    if (!(player && ReadLevel(s + 1, &DictTypes::Stuff_speed_upgrade::speed, speed, price))) {
        if (ReadLevel(s, &DictTypes::Stuff_speed_upgrade::speed, speed, price)) {
            speed += kind->base_speed;
        } else {
            speed = 1;
        }
    } else {
        speed += kind->base_speed;
    }
    int waiting = 1;
    if (ReadLevel(w, &DictTypes::Stuff_waiting_time_upgrade::waiting_time, waiting, price)) {
        waiting += kind->base_waiting_time;
        if (player) {
            // Whole-number halving, with 1 as the least value shown: 9 gives 4, 3 gives 1, and 1
            // would give 0 but is raised to 1.
            waiting /= 2;
            if (waiting < 2) waiting = 1;
        }
    } else {
        waiting = 1;
    }
    int capacity = 1;
    if (ReadLevel(c, &DictTypes::Stuff_capacity_upgrade::capacity, capacity, price)) {
        capacity += kind->base_capacity;
    } else {
        capacity = 1;
    }
    SetText(paramValue1, std::to_string(speed));
    SetText(paramValue2, std::to_string(waiting));
    SetText(paramValue3, std::to_string(capacity));

    const int tier = Tier(*row);
    SetText(employeeRating, std::to_string(tier + 1));
    SetText(progressLevel, std::to_string(tier + 1));
    // Each finished tier accounts for 11 levels, which are taken off first. A new hire at 1, 1, 1
    // stands at 3/11, or 27%; levels 5, 5, 1 open tier 1 with 11 - 11 = 0%; levels 7, 5, 1 then
    // show 2/11, or 18%.
    const float progress = static_cast<float>(s + w + c - tierSpan * tier) / tierSpan;
    if (progressFill) progressFill->fillAmount = progress;
    SetText(progressText, std::to_string(static_cast<int>(std::lround(progress * 100))) + "%");

    const int balance = G::O->PlayerData ? G::O->PlayerData->money : 0;
    const std::array<Step, 3> steps = NextSteps(*row);
    const std::array<Ref<StaffUpgradeButton>, 3> buttons = {paramButton1, paramButton2, paramButton3};
    for (size_t i = 0; i < buttons.size(); ++i) {
        StaffUpgradeButton* button = buttons[i].Get();
        if (!button) continue;
        const Step& step = steps[i];
        if (step.kind == Step::Kind::Last) {
            button->ShowOnly(button->blockMax.Get());
        } else if (step.kind == Step::Kind::Locked) {
            button->ShowOnly(button->blockLevelLock.Get());
            // Tiers count from 0 but are shown from 1, so the next tier reads as tier + 2: a card
            // showing 1 names level 2 here.
            SetText(button->LevelValue,
                    G::O->L10n->GetText("staff_level_short") + " " + std::to_string(tier + 2));
        } else if (balance >= step.price) {
            button->ShowOnly(button->blockMoney.Get());
            SetText(button->UpgradePrice, std::to_string(step.price));
            button->price = step.price;
        } else {
            button->ShowOnly(button->blockAds.Get());
        }
    }
}

// The weakest parameter holds the tier back: speed 12, waiting time 7 and capacity 2 give min(2,
// 1, 2) = 1.
int EmployeeUpgradeItem::Tier(const staff& row) {
    return std::min({row.speed_level / tierLevels, row.waiting_time_level / tierLevels, row.capacity_level});
}

// With speed 5, waiting time 3 and capacity 1 the tier is 0 and the cap is 5. If the tables go on,
// speed is locked, waiting time is open and capacity is locked at its own cap of 1. Raising
// waiting time to 5 starts tier 1 and opens all three.
std::array<EmployeeUpgradeItem::Step, 3> EmployeeUpgradeItem::NextSteps(const staff& row) {
    const int tier = Tier(row);
    // Speed and waiting time go five levels a tier, capacity one.
    const int levelCap = tierLevels * (tier + 1);
    const auto next = [](int level, int cap, bool hasNext, int price) {
        // The end of the table is tested before the cap, so a parameter at its very last level
        // shows as finished rather than locked.
        if (!hasNext) return Step{};
        if (level >= cap) return Step{.kind = Step::Kind::Locked};
        return Step{.kind = Step::Kind::Open, .price = price};
    };
    int value = 0;
    int price = 0;
    std::array<Step, 3> steps;
    // A failed read leaves `price` as it was, perhaps from the parameter before. That value goes
    // no further, since without a next level the step is a default one with price 0.
    bool hasNext = ReadLevel(row.speed_level + 1, &DictTypes::Stuff_speed_upgrade::speed, value, price);
    steps[0] = next(row.speed_level, levelCap, hasNext, price);
    hasNext = ReadLevel(row.waiting_time_level + 1, &DictTypes::Stuff_waiting_time_upgrade::waiting_time,
                        value, price);
    steps[1] = next(row.waiting_time_level, levelCap, hasNext, price);
    hasNext = ReadLevel(row.capacity_level + 1, &DictTypes::Stuff_capacity_upgrade::capacity, value, price);
    steps[2] = next(row.capacity_level, tier + 1, hasNext, price);
    return steps;
}

int EmployeeUpgradeItem::HirePrice() { return G::O->Dictionary->GetRowData<DictTypes::Stuff>(3)->price; }

std::vector<int> EmployeeUpgradeItem::PricesOnOffer(int kind) {
    const auto row = RowOf(kind);
    if (!row) return {HirePrice()};
    std::vector<int> prices;
    // The balance plays no part, so a step too dear for the player, which the card offers for a
    // video, is still listed with its price.
    for (const Step& step : NextSteps(*row))
        if (step.kind == Step::Kind::Open) prices.push_back(step.price);
    return prices;
}

void EmployeeUpgradeItem::purchaseStaff() {
    if (!G::O || !G::O->Metrics || !G::O->Dictionary || !G::O->PlayerData) return;
    const int price = G::O->Dictionary->GetRowData<DictTypes::Stuff>(staffDictId)->price;
    if (G::O->PlayerData->money < price) {
        if (G::O->mainGUI) G::O->mainGUI->NoMoneyAnim();
        return;
    }
    // Paid first, so that the cards are drawn from what is left.
    G::O->PlayerData->changeBalance(-price);
    auto hired = std::make_shared<staff>();
    hired->staff_type = staffDictId;
    // Levels start at 1, not 0, which puts a new hire in tier 0 with capacity already at that
    // tier's cap.
    hired->capacity_level = hired->speed_level = hired->waiting_time_level = 1;
    G::O->Metrics->AddRowData(hired);
    // Has to follow AddRowData, because a card drawn without the row would still offer the hire.
    if (staffUpgradePopup) staffUpgradePopup->UpdateBlocks();
    if (auto* bus = FindFirst<BusController>()) bus->CallBus(Vec3(0), nullptr, "", nullptr, true);
    if (Tutorial::tutorialStep == 9 && staffUpgradePopup) staffUpgradePopup->HideHelpArrow();
}

void EmployeeUpgradeItem::UpgradeMoney(int paramType, int price) {
    if (G::O && G::O->PlayerData && G::O->PlayerData->money >= price) {
        // UpgradeParamValue takes the parameter from this field, so it must be set before that
        // call. Paying comes first too, so that the redraw compares prices with the reduced
        // balance.
        upgradeParam = paramType;
        G::O->PlayerData->changeBalance(-price);
        UpgradeParamValue();
    }
    if (Tutorial::tutorialStep == 10 && staffUpgradePopup) staffUpgradePopup->HideHelpArrow();
}

void EmployeeUpgradeItem::UpgradeAds(int paramType) {
    // The callback captures its own copy of the parameter instead of reading this field, which
    // another press may change before the video ends.
    upgradeParam = paramType;
    // The level is promised to this kind and parameter, and reaches the card only while it is still open.
    const int kind = staffDictId;
    const Ref<EmployeeUpgradeItem> card = this;
    RewardedVideo::Show([kind, paramType, card] {
        if (!RaiseLevel(kind, paramType)) return;
        if (card) card->Redraw();
    });
}

void EmployeeUpgradeItem::UpgradeParamValue() {
    if (RaiseLevel(staffDictId, upgradeParam)) Redraw();
}

// Looks at neither the price nor the tier cap; what a card offers is settled earlier, in
// NextSteps. An unknown parameter leaves before anything is changed or saved.
bool EmployeeUpgradeItem::RaiseLevel(int kind, int param) {
    if (!G::O || !G::O->Metrics) return false;
    const auto row = RowOf(kind);
    if (!row) return false;
    switch (param) {
        case 1: ++row->speed_level; break;
        case 2: ++row->waiting_time_level; break;
        case 3: ++row->capacity_level; break;
        default: return false;
    }
    G::O->Metrics->UpdateRowData(row);
    // Runs after the row is saved, so the new level is already in place when the stats are
    // refreshed.
    if (kind == 1) PlayerController::UpdatePlayersStats();
    if (kind == 3) CourierManager::UpdateHelperStats();
    return true;
}

// Goes through the popup when there is one, and otherwise redraws this card alone.
void EmployeeUpgradeItem::Redraw() {
    if (staffUpgradePopup) {
        staffUpgradePopup->UpdateBlocks();
    } else {
        UpdateData();
    }
}
