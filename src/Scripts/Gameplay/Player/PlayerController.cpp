/*
 * Adds the player's side effects to the carrying done by `ItemCarrier`: a pickup starts an arrival
 * check, a sound and the tutorial's trail, and a removal recounts the discs and may send the bank
 * truck away. Walking speed, capacity and repair time come from the staff tables, read on creation
 * and again through `UpdatePlayersStats`. The frame step only watches for pickups that never
 * arrived. A broken computer is held apart from the item stack, through its own references and
 * saved pose, until `RemovePCFromPlayer` forgets it.
 */
#include "Scripts/Gameplay/Player/PlayerController.h"

#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"
#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"

namespace {

constexpr float arrivalPatience = 2;  // seconds after a pickup for something to arrive in the hands

}  // namespace

// The 3 set here is what remains when the globals are missing, since `InitItem` then returns
// before it writes a capacity. `InitItem` runs last so that the tables win otherwise.
void PlayerController::OnCreate() {
    maxItemsInHands = 3;
    actualItemsInHands = 0;
    ItemCarrier::OnCreate();
    InitItem();
}

void PlayerController::InitItem() {
    // A scene tried without the globals keeps its configured values.
    if (!G::O || !G::O->Metrics || !G::O->Dictionary) return;
    DataManager& metrics = *G::O->Metrics;
    DataManager& design = *G::O->Dictionary;
    int capacityLevel = 1;
    int speedLevel = 1;
    int waitingLevel = 1;
    // Without a saved row of `staff_type` 1 the levels stay at 1, so row 1 of each upgrade table
    // applies.
    if (auto row = metrics.Find<MetricsTypes::staff>(
            [](const MetricsTypes::staff& staff) { return staff.staff_type == 1; })) {
        capacityLevel = row->capacity_level;
        speedLevel = row->speed_level;
        waitingLevel = row->waiting_time_level;
    }
    const auto capacity = design.GetRowData<DictTypes::Stuff_capacity_upgrade>(capacityLevel);
    const auto speed = design.GetRowData<DictTypes::Stuff_speed_upgrade>(speedLevel);
    const auto waiting = design.GetRowData<DictTypes::Stuff_waiting_time_upgrade>(waitingLevel);
    const auto player = design.GetRowData<DictTypes::Stuff>(1);
    if (auto* locomotion = Get<CharacterLocomotion>()) {
        // The upgrade counts in hundredths and is cast before the division, which keeps the
        // fraction: 50 on a base of 3 gives 3.5.
        locomotion->walkSpeed =
            static_cast<float>(speed->speed) / 100 + static_cast<float>(player->base_speed);
    }
    maxItemsInHands = capacity->capacity + player->base_capacity;
    // Here the upgrade counts in tenths of a second: 25 on a base of 5 makes a repair last 7.5
    // seconds.
    pcRepairTime =
        static_cast<float>(waiting->waiting_time) / 10 + static_cast<float>(player->base_waiting_time);
}

void PlayerController::UpdatePlayersStats() {
    for (PlayerController* player : FindAll<PlayerController>()) player->InitItem();
}

// Room is judged by the length of `items`, not by `actualItemsInHands`: with a maximum of 3, two
// entries allow another item and three refuse it.
bool PlayerController::CanPlayerTakeOneMoreItem() const {
    return static_cast<int>(items.size()) < maxItemsInHands;
}

void PlayerController::AddItemToPlayer(ItemController& item) {
    // Each pickup restarts the wait, so after pickups at 0 and 1.5 seconds the check comes at
    // about 3.5 seconds.
    checkForArrivedItem = true;
    checkForArrivedItemTimer = arrivalPatience;
    item.flyToPlayer = true;
    ItemCarrier::AddItemToPlayer(item);
    if (!G::O) return;
    if (G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("LiftUp");
    if (G::O->PlayerData) G::O->PlayerData->itemPickup();
    if (G::O->Metrics) TutorialPickupHooks(item);
}

void PlayerController::RemoveItemFromPlayer(ItemController& item) {
    // The item must leave the stack first, so that the disc search that follows looks only at what
    // the player still holds.
    ItemCarrier::RemoveItemFromPlayer(item);
    CheckForGameCDsInHands();
    if (G::O && G::O->Metrics) TutorialRemovalHooks(item);
}

void PlayerController::TutorialPickupHooks(const ItemController& item) {
    const int step = Tutorial::tutorialStep;
    const bool disc = item.Get<GameCDController>() != nullptr;
    // The machine's two ingredients: the trail leads on to the slot of the first one picked up.
    if (step == 5 && (item.itemID == 3 || item.itemID == 4)) {
        // Item 3 turns marker 1 off and marker 3 on; item 4 does the same with markers 2 and 4.
        // The markers change on either pickup, but `coffeeMilkStepsShown` lets only the first one
        // draw a trail.
        const int stand = item.itemID == 3 ? 1 : 2;
        const int slot = item.itemID == 3 ? 3 : 4;
        Tutorial::EnableDisalbeSpecificMarkerStatic(stand, false);
        Tutorial::EnableDisalbeSpecificMarkerStatic(slot, true);
        if (!coffeeMilkStepsShown) {
            coffeeMilkStepsShown = true;
            Tutorial::ShowSteps(slot);
        }
    }
    if (step == 6 && item.itemID == 1) {
        Tutorial::ClearMarkers();
        Tutorial::EnableDisalbeSpecificMarkerStatic(6, true);
        Tutorial::ShowSteps(6);
    }
    if (step == 7 && disc) {
        Tutorial::ClearMarkers();
        Tutorial::EnableDisalbeSpecificMarkerStatic(8, true);
        Tutorial::ShowSteps(8);
    }
    DataManager& metrics = *G::O->Metrics;
    // The saved variable goes from 1 to 2 on this pickup and from 2 to 3 on the removal, so each
    // half of the hint runs once, even across restarts.
    if (item.itemID == 6 && static_cast<int>(metrics.GetVariable("first_time_tomato_juice").number) == 1) {
        metrics.SetVariable("first_time_tomato_juice", 2);
        for (ZoneSlotController* slot : FindAll<ZoneSlotController>()) {
            // The trail's target is a child of the slot's grandparent, so a slot without that
            // ancestor or child is passed over. The first slot for item 6 that has one ends the
            // search.
            Object* machine = slot->Owner().Parent();
            Object* holder = machine ? machine->Parent() : nullptr;
            Object* target = holder ? holder->FindChild("TutorialPathTarget") : nullptr;
            if (slot->zoneItemID != 6 || !target) continue;
            Tutorial::ShowSteps(*target);
            Tutorial::EnableDisalbeSpecificMarkerStatic(10, true);
            break;
        }
    }
}

void PlayerController::TutorialRemovalHooks(const ItemController& item) {
    const int step = Tutorial::tutorialStep;
    // Handing over item 3 leads on to marker 2, the stand of the other ingredient, while handing
    // over item 4 ends the trail.
    if (step == 5 && item.itemID == 3) {
        Tutorial::EnableDisalbeSpecificMarkerStatic(3, false);
        Tutorial::ShowSteps(2);
        Tutorial::EnableDisalbeSpecificMarkerStatic(2, true);
    }
    if (step == 5 && item.itemID == 4) {
        Tutorial::EnableDisalbeSpecificMarkerStatic(4, false);
        Tutorial::ClearSteps();
    }
    if (step == 7 && item.Get<GameCDController>()) {
        Tutorial::ClearMarkers();
        Tutorial::ClearSteps();
    }
    DataManager& metrics = *G::O->Metrics;
    if (item.itemID == 6 && static_cast<int>(metrics.GetVariable("first_time_tomato_juice").number) == 2) {
        metrics.SetVariable("first_time_tomato_juice", 3);
        Tutorial::ClearMarkers();
        Tutorial::ClearSteps();
    }
}

// Runs after the removal of any item, not just a disc. The truck is told to leave only when
// neither the player holds a disc nor a helper is delivering some.
void PlayerController::CheckForGameCDsInHands() {
    gameCDsInHands = FindGameCD() != nullptr;
    // Nobody brings the truck anything more.
    if (gameCDsInHands) return;
    // The helper on its way to the truck with discs keeps it there.
    for (const HelperController* helper : FindAll<HelperController>()) {
        if (helper->workerStatus == HelperController::HelperStatus::CourierDeliverCDs) return;
    }
    if (!bankTruckController) bankTruckController = FindFirst<BankTruckController>();
    if (bankTruckController) bankTruckController->SetAction("move_away");
}

void PlayerController::ChangeAnimation(const char* state) {
    if (auto* locomotion = Get<CharacterLocomotion>()) locomotion->ChangeAnimation(state);
}

void PlayerController::OnFrame() {
    if (!checkForArrivedItem) return;
    checkForArrivedItemTimer -= Time::Delta();
    if (checkForArrivedItemTimer > 0) return;
    checkForArrivedItem = false;
    // Entries in `items` with none counted in the hands mean that nothing landed in time, so the
    // stack is dropped to free its room. One arrived item is enough to leave everything as it is.
    if (actualItemsInHands == 0 && !items.empty()) {
        DropAll();
        StopCarrying();
    }
}

// Needs `itemHandlePoint` to be set. The computer goes under the grandparent of that point, beside
// the item stack rather than in it.
void PlayerController::AddPCToPlayer(Object& pc, Object* flame) {
    Object* hands = itemHandlePoint->Parent();
    pc.SetParent(hands ? hands->Parent() : nullptr, true);
    pc.SetLocalPosition(Vec3(0));
    pc.SetLocalEuler(Vec3(0));
    pc.SetLocalEuler({0, 0, 90});
    // These offsets follow the computer's own axes, so the turn has to come first. After a 90
    // degree roll its right is the parent's up and its up is the parent's left: it ends 0.4 up and
    // 0.1 to the right.
    pc.SetPosition(pc.Position() + pc.Right() * 0.4f);
    pc.SetPosition(pc.Position() - pc.Up() * 0.1f);
    // Taken after the offsets, so that the saved pose is the final carried one and not the bare
    // origin of the parent.
    pcDefaultPosition = pc.LocalPosition();
    pcDefaultRotation = pc.LocalEuler();
    pcDefaultParent = pc.Parent();
    ChangeAnimation("Carrying");
    // While this is set, the printer hands the player no discs.
    pcInHands = pc;
    pcFlame = flame;
    isCarryingAnimation = true;
    isPCBroken = true;
    // The first burning computer is the one that the way to the repair room is shown for.
    if (G::O && G::O->Metrics && G::O->Metrics->GetVariable("first_time_pc_repair").number == 0) {
        // Moving the variable off 0 before the room is looked up keeps later computers from
        // showing the way again.
        G::O->Metrics->SetVariable("first_time_pc_repair", 1);
        if (auto* repairRoom = FindFirst<RepairRoomController>(); repairRoom && repairRoom->stepsPlace)
            Tutorial::ShowSteps(*repairRoom->stepsPlace);
    }
}

// Only the references, flags and pose are reset. The computer itself is neither moved nor
// destroyed here, and the `pcDefault...` values keep their last contents.
void PlayerController::RemovePCFromPlayer() {
    isCarryingAnimation = false;
    ChangeAnimation("Blend Tree");
    isPCBroken = false;
    pcInHands = nullptr;
    pcFlame = nullptr;
}

void PlayerController::SetDefaulHandlePosition() {
    if (!itemHandlePoint || !defaultItemHandlePoint) return;
    itemHandlePoint->SetPosition(defaultItemHandlePoint->Position());
    itemHandlePoint->SetParent(handGroup.Get(), true);
}
