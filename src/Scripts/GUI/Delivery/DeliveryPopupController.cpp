/*
 * Shows what a courier would bring and how long it takes, then counts the journey down once
 * ordered. `Init` must run before the order, since it sets the food that picks the stands and the
 * time that sets the map's speed. The order sets `timerStarted`, and until then `OnFrame` does
 * nothing. The countdown here is the window's own and is not read back from the couriers.
 */
#include "Scripts/GUI/Delivery/DeliveryPopupController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"

namespace {

constexpr float dimmedOrder = 0.3f;  // the order button's opacity once ordered

}  // namespace

// The same digits can mean either unit: 90 gives "01:30" in minutes and seconds, 5400 gives
// "01:30" in hours and minutes. The change comes between 3599, "59:59", and 3600, "01:00".
std::string DeliveryPopupController::ConvertSecondsToTime(int totalSeconds) {
    if (totalSeconds < 3600) return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
    return fmt::format("{:02}:{:02}", totalSeconds / 3600, totalSeconds % 3600 / 60);
}

void DeliveryPopupController::Init(int food) {
    // Holds the map still until the order is given.
    if (mapAnimator) mapAnimator->speed = 0;
    foodID = food;
    // These stand when no saved staff row has type 2, or when the tables are not there.
    int travel = 100;
    int portions = 0;
    if (G::O && G::O->Metrics && G::O->Dictionary) {
        DataManager& design = *G::O->Dictionary;
        if (auto row = G::O->Metrics->Find<MetricsTypes::staff>(
                [](const MetricsTypes::staff& staff) { return staff.staff_type == 2; })) {
            const auto courier = design.GetRowData<DictTypes::Stuff>(2);
            // Time and portions are each a base plus the figure of the saved upgrade level: a base
            // of 90 with an upgrade of -20 would make 70 seconds.
            travel = courier->base_waiting_time +
                     design.GetRowData<DictTypes::Stuff_waiting_time_upgrade>(row->waiting_time_level)
                         ->waiting_time;
            portions = courier->base_capacity +
                       design.GetRowData<DictTypes::Stuff_capacity_upgrade>(row->capacity_level)->capacity;
        }
        if (food > 0) {
            if (foodName && G::O->L10n) foodName->text = G::O->L10n->GetText<L10nTypes::Food>(food);
            const std::string picture = design.GetRowData<DictTypes::Foods>(food)->prefab;
            if (foodPrefab) {
                for (int child = 0; child < foodPrefab->ChildCount(); ++child) {
                    Object& each = foodPrefab->Child(child);
                    each.SetActive(each.Name() == picture);
                }
            }
        }
    }
    quantityValue = portions;
    if (timerValue) timerValue->text = ConvertSecondsToTime(travel);
    if (foodNumber) foodNumber->text = "x " + std::to_string(portions);
    // Set together with the label, because `OnFrame` rewrites the label only when the whole second
    // differs from this.
    timeLeftInt = travel;
    timeLeft = static_cast<float>(travel);
}

void DeliveryPopupController::OnOrderClick() {
    if (mapAnimator) {
        mapAnimator->Play("DeliveryMap");
        // Stretches the animation over the journey: for 100 seconds the speed is 10 / 100 = 0.1,
        // so the 10-second map takes 100. With no time left it avoids a division by zero and plays
        // in one second.
        mapAnimator->speed = timeLeft > 0 ? mapLength / timeLeft : mapLength;
    }
    if (auto* couriers = FindFirst<CourierManager>()) {
        for (DispenserController* stand : FindAll<DispenserController>()) {
            if (stand->dispenserItemID == foodID) couriers->ActivateCourier(*stand);
        }
    }
    if (orderButton) orderButton->alpha = dimmedOrder;
    // Both button components are switched off, so that a second press cannot send couriers again
    // or restart the map.
    if (orderButtonAction) {
        orderButtonAction->SetEnabled(false);
        if (auto* button = orderButtonAction->Get<Button>()) button->interactable = false;
    }
    timerStarted = true;
}

void DeliveryPopupController::OnFrame() {
    if (!timerStarted) return;
    if (timeLeft > 0) {
        timeLeft -= Time::Delta();
        // The fraction is dropped, so 59.98 already shows "00:59". The limit keeps the last step,
        // which may pass zero, from showing a negative time.
        const int whole = std::max(0, static_cast<int>(timeLeft));
        if (whole != timeLeftInt) {
            timeLeftInt = whole;
            if (timerValue) timerValue->text = ConvertSecondsToTime(whole);
        }
    }
    if (timeLeft <= 0 && timerValue) timerValue->text = "00:00";
}
