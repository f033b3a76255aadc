/*
 * Sells a room in small payments while the player stands on its sign. OnCreate settles whether the
 * room is already owned or is offered at the price still due, and the trigger callbacks then only
 * switch playerInside. OnFrame turns that flag into timed ticks, and each tick PurchasingItem
 * moves coins from the balance to the price. A part payment is kept in an unfinished_points row,
 * so the sign resumes from it. The last payment saves the room, may raise the story stage, and
 * sets isActive, which ends the ticks.
 */
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/PlayerData.h"

namespace {

constexpr int playerLayerOnSign = 3;  // the player's objects while on a room sign

int Stage() { return static_cast<int>(G::O->Metrics->GetVariable("sotry_stage").number); }

// Type 2 must match the value that PurchasingItem writes into a new row, or the next tick would
// not find the part payment and would add a second row.
std::shared_ptr<MetricsTypes::unfinished_points> UnfinishedRow(int placeID) {
    return G::O->Metrics->Find<MetricsTypes::unfinished_points>(
        [&](const MetricsTypes::unfinished_points& row) { return row.place_id == placeID && row.type == 2; });
}

}  // namespace

void PurchaseRoomPoint::OnCreate() {
    if (!G::O) return;
    // The settings replace the updateK default from the header.
    updateK = G::O->Settings->purchaseRefreshTime;
    if (title) title->text = G::O->L10n->GetText<L10nTypes::Rooms>(placeID);
    isActive = false;
    PrepareSign();
    InitBlock();
}

void PurchaseRoomPoint::InitBlock() {
    bool saved = false;
    G::O->Metrics->GetRowData<MetricsTypes::rooms>(placeID, saved);
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Rooms>(placeID);
    // Kept in a field because UpdateSotry and both trigger callbacks compare the stage with it
    // later.
    sotryRequiredLevel = design->SotryStage_required;
    if (roomTypeID == 0 || saved) {
        isActive = true;
        if (activeState) activeState->SetActive(true);
        if (passivState) passivState->SetActive(false);
        return;
    }
    if (activeState) activeState->SetActive(false);
    if (passivState) passivState->SetActive(true);
    if (Stage() >= sotryRequiredLevel) {
        ShowOffer();
    } else if (passivePassive) {
        passivePassive->SetActive(false);
    }
}

void PurchaseRoomPoint::ShowOffer() {
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Rooms>(placeID);
    if (passivePassive) passivePassive->SetActive(true);
    SetFullPrice(design->price);
    realValue = static_cast<float>(design->price);
    // The price is rebuilt from the design row on each call, so repeated calls never subtract the
    // same payment twice. With a price of 500 and 200 already spent, 300 is left to pay.
    if (const auto unfinished = UnfinishedRow(placeID))
        realValue -= static_cast<float>(unfinished->money_spent);
    ShowPrice();
    if (employeePhoto) employeePhoto->sprite = "RoomIcons/" + design->pic;
}

void PurchaseRoomPoint::UpdateSotry() {
    bool saved = false;
    G::O->Metrics->GetRowData<MetricsTypes::rooms>(placeID, saved);
    // An owned room, or one whose stage is not reached, keeps its present look.
    if (roomTypeID == 0 || saved || Stage() < sotryRequiredLevel) return;
    ShowOffer();
}

void PurchaseRoomPoint::OnFrame() {
    if (!G::O || isActive || !playerInside) return;
    currentTimer += Time::Delta();
    if (currentTimer < updateK) return;
    currentTimer = 0;
    if (G::O->Settings->unlimitedMoney || G::O->PlayerData->money > 0) {
        PurchasingItem();
    } else if (G::O->mainGUI) {
        G::O->mainGUI->NoMoneyAnim();  // on every tick
    }
}

void PurchaseRoomPoint::PurchasingItem() {
    // Seconds per tick times coins per second gives the sum for one tick: 0.5 s at 100 coins per
    // second asks for 50. A longer tick therefore takes bigger steps at the same overall rate.
    const int taken = TickTake(updateK * static_cast<float>(G::O->Settings->coinsPerSec));
    G::O->PlayerData->changeBalance(-taken);
    // The same amount leaves the balance, comes off the price and goes into the saved row, which
    // keeps the three in agreement.
    realValue -= static_cast<float>(taken);
    G::O->SimpleAudioManager->PlayOneShot("Payment");
    Run(CoinFly());
    ShowPrice();
    DataManager& metrics = *G::O->Metrics;
    if (realValue > 0) {
        if (auto unfinished = UnfinishedRow(placeID)) {
            // Saved on every tick, so leaving the sign halfway loses nothing that was paid.
            unfinished->money_spent += taken;
            metrics.UpdateRowData(unfinished);
        } else {
            auto added = std::make_shared<MetricsTypes::unfinished_points>();
            added->place_id = placeID;
            added->type = 2;
            added->money_spent = taken;
            metrics.AddRowData(added);
        }
        return;
    }
    DestroyCoins();
    bool saved = false;
    metrics.GetRowData<MetricsTypes::rooms>(placeID, saved);
    if (!saved) {
        auto bought = std::make_shared<MetricsTypes::rooms>();
        bought->id = placeID;
        bought->building_dict_id = roomTypeID;
        metrics.AddRowData(bought);
    }
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Rooms>(placeID);
    // The stage only moves up: a room that opens stage 3 leaves a story at stage 5 alone.
    if (design->SotryStage_willOpen > Stage()) {
        metrics.SetVariable("sotry_stage", design->SotryStage_willOpen);
        PurchasePoint::UpdateSotryIndex();
    }
    // From here OnFrame returns early, so a player still standing on the sign is not charged
    // again.
    isActive = true;
    if (activeState) activeState->SetActive(true);
    if (passivState) passivState->SetActive(false);
    G::O->SimpleAudioManager->PlayOneShot("Building");
    // A room paid off in a single tick never had a part-payment row, hence the check.
    if (auto unfinished = UnfinishedRow(placeID)) metrics.DeleteRowData(unfinished);
}

void PurchaseRoomPoint::OnTriggerEnter(Collider& other) {
    // Below the required stage the sign ignores the player, so no tick can start.
    if (!G::O || !other.Owner().HasTag("Player") || Stage() < sotryRequiredLevel) return;
    player = other.Owner();
    playerInside = true;
    SetLayerAllChildren(*player, playerLayerOnSign);
}

void PurchaseRoomPoint::OnTriggerExit(Collider& other) {
    if (!G::O || !other.Owner().HasTag("Player") || Stage() < sotryRequiredLevel) return;
    playerInside = false;
    // Does not look at isActive, so the layer also goes back to 0 when the room was bought during
    // this visit.
    if (player) SetLayerAllChildren(*player, 0);
}
