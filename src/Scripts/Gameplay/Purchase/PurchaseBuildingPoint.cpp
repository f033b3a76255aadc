/*
 * Hires a worker for standing time instead of coins. OnCreate prepares the sign and InitBlock
 * decides between the bought look and an offer at the design price. The trigger callbacks only set
 * who stands on the sign; OnFrame then runs the countdown until PurchasingItem saves the hire and
 * swaps the looks. Leaving pauses the countdown, and `realValue` keeps the remainder for the next
 * visit.
 */
#include "Scripts/Gameplay/Purchase/PurchaseBuildingPoint.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/PlayerData.h"

namespace {

constexpr float countdownPace = 1000;  // of the price, each second
constexpr int playerLayerOnSign = 3;

}  // namespace

void PurchaseBuildingPoint::OnCreate() {
    if (!G::O) return;
    if (title) title->text = G::O->L10n->GetText<L10nTypes::Worker_types>(buildingID);
    isActive = false;
    // Must precede InitBlock: it reads `realValue` from the label text, and InitBlock then
    // replaces that with the design price.
    PrepareSign();
    InitBlock();
}

void PurchaseBuildingPoint::InitBlock() {
    bool saved = false;
    G::O->Metrics->GetRowData<MetricsTypes::workers>(placeID, saved);
    if (buildingID == 0 || saved) {
        isActive = true;
        if (activeState) activeState->SetActive(true);
        if (passivState) passivState->SetActive(false);
        return;
    }
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Workers>(buildingID);
    if (activeState) activeState->SetActive(false);
    if (passivState) passivState->SetActive(true);
    SetFullPrice(design->price);
    realValue = static_cast<float>(design->price);
    ShowPrice();
    if (employeePhoto) employeePhoto->sprite = "Workers/" + design->avatar_pic;
}

void PurchaseBuildingPoint::OnFrame() {
    if (!G::O || isActive || !playerInside) return;
    PurchasingItem();
}

void PurchaseBuildingPoint::PurchasingItem() {
    // Falls every frame, while the label and ring are redrawn only each `priceRefreshDelay`. A
    // price of 500 is gone after half a second.
    realValue -= Time::Delta() * countdownPace;
    currentTimer += Time::Delta();
    if (realValue <= 0) {
        DestroyCoins();
        bool saved = false;
        DataManager& metrics = *G::O->Metrics;
        metrics.GetRowData<MetricsTypes::workers>(placeID, saved);
        // The row is added only when the place has none, so a place is not hired twice.
        if (!saved) {
            auto hired = std::make_shared<MetricsTypes::workers>();
            hired->id = placeID;
            hired->status = 1;
            hired->worker_dict_id = buildingID;
            metrics.AddRowData(hired);
        }
        G::O->PlayerData->checkNewGameConditions();
        isActive = true;
        if (activeState) activeState->SetActive(true);
        if (passivState) passivState->SetActive(false);
        return;
    }
    if (currentTimer >= G::O->Settings->priceRefreshDelay) {
        ShowPrice();
        currentTimer = 0;
        Run(CoinFly());
    }
}

void PurchaseBuildingPoint::OnTriggerEnter(Collider& other) {
    if (!G::O || !other.Owner().HasTag("Player")) return;
    player = other.Owner();
    playerInside = true;
    // The whole player tree moves to the sign's layer while on it; OnTriggerExit puts it back on
    // layer 0.
    SetLayerAllChildren(*player, playerLayerOnSign);
}

void PurchaseBuildingPoint::OnTriggerExit(Collider& other) {
    if (!G::O || !other.Owner().HasTag("Player")) return;
    playerInside = false;
    if (player) SetLayerAllChildren(*player, 0);
}
