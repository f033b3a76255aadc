/*
 * Runs a print queue as a chain: `PrintCurrentCDS` takes one copy from the head order and starts
 * `Manufacturing`, which lays the finished disc on the shelf and calls `PrintCurrentCDS` again.
 * The chain stops when the orders run out or the shelf is full, and a hand-out that frees a place
 * restarts it. The shelf works as a stack in which `itemsLeft` is both the count and the next free
 * index, and the saved rows mirror it by position. Hand-outs run from the frame step while the
 * player stands in the trigger or a helper waits.
 */
#include "Scripts/Gameplay/Printer/PrinterController.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Image.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/PlayerData.h"

namespace {

constexpr float printTail = 4;  // seconds at the end of a cycle in which the disc comes out
constexpr float fade = 0.3f;    // seconds of the printer's cross-fades
constexpr const char* loopSound = "Printer";

// This and `Audio` give null while the globals are missing, and callers test for it, so the
// printer can also run without saved data or sound.
DataManager* Metrics() { return G::O && G::O->Metrics ? G::O->Metrics.Get() : nullptr; }
SimpleAudioManager* Audio() {
    return G::O && G::O->SimpleAudioManager ? G::O->SimpleAudioManager.Get() : nullptr;
}

}  // namespace

void PrinterController::OnCreate() {
    player = FindFirst<PlayerController>();
    bankTruckController = FindFirst<BankTruckController>();
    // The saved discs return to the shelf here, before `OnStart` asks `PrintCurrentCDS` whether
    // there is room for another.
    InitPrinter(false);
}

void PrinterController::OnStart() {
    // Either may have been made after the printer.
    if (!player) player = FindFirst<PlayerController>();
    if (!bankTruckController) bankTruckController = FindFirst<BankTruckController>();
    RefreshLabel();
    PrintCurrentCDS();
}

void PrinterController::InitPrinter(bool skipManufacture) {
    // Only the first call may do this: later `items` holds real discs, which the loop would
    // destroy. The entries become null but stay in the vector, so its size remains the number of
    // places.
    if (!isPrinterInited) {
        for (Ref<Object>& place : items) {
            itemPositions.push_back(place->Position());
            itemRotations.push_back(place->Rotation());
            place->DestroyNow();
            place = nullptr;
        }
        isPrinterInited = true;
    }
    DataManager* metrics = Metrics();
    if (itemID != 0 && metrics && G::O->Dictionary) {
        DataManager& design = *G::O->Dictionary;
        float extraTime = 1;  // seconds, on the very first start
        int capacityBonus = 0;
        bool known = false;
        auto levels = metrics->GetRowData<MetricsTypes::technics>(itemID, known);
        // A machine met for the first time gets a saved row at level 1 and uses the defaults
        // above, 1 second and no bonus. Later calls find the row and read the upgrade tables
        // instead.
        if (!known) {
            levels = std::make_shared<MetricsTypes::technics>();
            levels->id = itemID;
            levels->capacity_upgrade = 1;
            levels->manufacturing_time_upgrade = 1;
            metrics->AddRowData(levels);
        } else {
            // The table counts in hundredths of a second: 250 adds 2.5 seconds, which on a base of
            // 8 makes a cycle of 10.5.
            extraTime =
                static_cast<float>(
                    design.GetRowData<DictTypes::Technics_time_upgrade>(levels->manufacturing_time_upgrade)
                        ->time) /
                100;
            capacityBonus =
                design.GetRowData<DictTypes::Technics_capacity_upgrade>(levels->capacity_upgrade)->capacity;
        }
        const auto machine = design.GetRowData<DictTypes::Technics>(itemID);
        // The shelf holds no more than it has places, whatever the tables say.
        capacity = std::min(capacityBonus + machine->capacity, static_cast<int>(items.size()));
        speed = extraTime + static_cast<float>(machine->speed_base);
        RefreshLabel();
    }
    // After an upgrade the discs are already lying on the shelf, so reading the rows again would
    // lay each of them twice.
    if (skipManufacture || !metrics) return;
    for (const auto& row : metrics->GetTableData<MetricsTypes::game_cds_on_shelf>()) {
        ManufactureItemFromDB(row->price, row->image, row->position);
    }
}

// Only makes and places the disc. The callers enter it in `items`, raise `itemsLeft` and decide
// about saving.
GameCDController& PrinterController::NewDisc(int place, int price, const std::string& image) {
    Object& disc = Instantiate(CDWBoxPrefab, &Owner());
    disc.SetPosition(itemPositions.at(place));
    auto& controller = disc.Require<GameCDController>();
    controller.isActive = true;
    controller.ChangeIcon(image);
    controller.price = price;
    return controller;
}

void PrinterController::ManufactureItemFromDB(int price, const std::string& image, int position) {
    GameCDController& disc = NewDisc(position, price, image);
    // The saved position decides where the disc lies, but its index is simply the next free one.
    // The two match because rows are added from place 0 upward and the top one is removed first.
    items.at(itemsLeft) = disc.Owner();
    ++itemsLeft;
    RefreshLabel();
}

void PrinterController::ManufactureItem(bool doNotUpdateData) {
    GameCDController& disc = NewDisc(itemsLeft, currentPrice, currentProductPathToPrefab);
    items.at(itemsLeft) = disc.Owner();
    ++itemsLeft;
    RefreshLabel();
    if (doNotUpdateData || !Metrics()) return;
    auto row = std::make_shared<MetricsTypes::game_cds_on_shelf>();
    // The count has already been raised: a disc laid on place 2 leaves `itemsLeft` at 3 and is
    // saved as position 2, the index by which `GiveTopDisc` later finds the row.
    row->position = itemsLeft - 1;
    row->price = currentPrice;
    // The path already includes "GameIcons/", so restoring a disc passes it on without adding the
    // folder again.
    row->image = currentProductPathToPrefab;
    Metrics()->AddRowData(row);
}

void PrinterController::PrintCurrentCDS() {
    DataManager* metrics = Metrics();
    // This is a separate list of shared rows, so deleting the head order below does not disturb
    // the loop that draws the icons. An order whose last copy has just started is still drawn,
    // with an amount of 0.
    const auto orders = metrics ? metrics->GetTableData<MetricsTypes::game_cds>()
                                : std::vector<std::shared_ptr<MetricsTypes::game_cds>>{};
    if (orders.empty()) {
        if (frameContainer) {
            frameContainer->DestroyChildren();
            frameContainer->SetActive(false);
        }
        if (Audio()) Audio()->StopLoopSound(loopSound);
        return;
    }
    if (frameContainer) {
        frameContainer->SetActive(true);
        frameContainer->DestroyChildren();
    }
    // During a cycle only the queue is redrawn, because the current icon and price belong to the
    // disc still being printed.
    if (!isManufacturing) {
        const auto& head = orders.front();
        currentProductPathToPrefab = "GameIcons/" + head->image;
        currentPrice = head->price;
        if (itemsLeft >= capacity && Audio()) Audio()->StopLoopSound(loopSound);
        if (itemsLeft < capacity && head->copies_amount > 0) {
            // The copy is taken off the order when printing starts, not when the disc is finished.
            --head->copies_amount;
            if (head->copies_amount <= 0) {
                metrics->DeleteRowData(head);
                // A finished order may let a new game begin.
                if (G::O->PlayerData) G::O->PlayerData->checkNewGameConditions();
            } else {
                metrics->UpdateRowData(head);
            }
            if (printerAnimator) printerAnimator->CrossFade("Manufacturing", fade);
            isManufacturing = true;
            if (gameCDController) gameCDController->ChangeIcon(currentProductPathToPrefab);
            if (monitorCDImage) monitorCDImage->sprite = currentProductPathToPrefab;
            Run(Manufacturing());
            if (Audio() && player) Audio()->PlayLoopSoundWithVolume(loopSound, player->Owner(), Owner());
        }
    }
    if (!frameContainer || !gameCDPrefab) return;
    for (const auto& order : orders) {
        auto& icon = Instantiate(gameCDPrefab, frameContainer.Get()).Require<GameCDController>();
        icon.ChangeIcon("GameIcons/" + order->image);
        icon.ChangeAmount(order->copies_amount);
    }
}

Routine PrinterController::Manufacturing() {
    // A cycle of 10 seconds waits 6 and then plays the last 4. With a `speed` of 4 or less the
    // wait shrinks to one frame, so a cycle never takes less than the tail.
    const float wait = speed - printTail;
    if (wait > 0) {
        co_await Seconds(wait);
    } else {
        co_await NextFrame();
    }
    if (discAnimator) discAnimator->CrossFade("Manufacturing", fade);
    co_await Seconds(printTail);
    if (printerAnimator) printerAnimator->CrossFade("Default", fade);
    // The flag must be down and the disc on the shelf before `PrintCurrentCDS` runs, or it would
    // start nothing or count one place too many as free. Room was tested when the cycle began, and
    // hand-outs since then can only have added to it.
    isManufacturing = false;
    ManufactureItem(false);
    PrintCurrentCDS();
}

void PrinterController::OnFrame() {
    if (playerInside && player && !player->pcInHands) DispenseItem();
    if (helperArrived) DispenseItemToHelper();
}

// Gives true on the first call after the timer has reached the delay: with frames of 0.2 seconds
// and a delay of 0.5, three calls fill it to 0.6 and the fourth passes. It advances only while
// someone is being served.
bool PrinterController::Pace() {
    if (currentDelayTimer < dispenseDelay) {
        currentDelayTimer += Time::Delta();
        return false;
    }
    currentDelayTimer = 0;
    return true;
}

// Needs `itemsLeft` above 0, which both callers check. From 3 discs it gives the one at index 2,
// lowers the count to 2, empties that entry and deletes the saved row with position 2.
void PrinterController::GiveTopDisc(ItemCarrier& to) {
    if (bankTruckController) bankTruckController->SetAction("start");
    auto& disc = items[itemsLeft - 1]->Require<ItemController>();
    to.AddItemToPlayer(disc);
    --itemsLeft;
    items[itemsLeft] = nullptr;
    if (DataManager* metrics = Metrics()) {
        const int freed = itemsLeft;
        if (auto row = metrics->Find<MetricsTypes::game_cds_on_shelf>(
                [freed](const MetricsTypes::game_cds_on_shelf& disc) { return disc.position == freed; })) {
            metrics->DeleteRowData(row);
        }
    }
}

void PrinterController::DispenseItem() {
    if (!Pace()) return;
    if (itemsLeft <= 0 || !player->CanPlayerTakeOneMoreItem()) return;
    GiveTopDisc(*player);
    // Set by hand because the player's own recount happens only on removals.
    player->gameCDsInHands = true;
    RefreshLabel();
    // The freed place starts the next disc.
    if (!isManufacturing) PrintCurrentCDS();
}

void PrinterController::DispenseItemToHelper() {
    if (!Pace() || !helper) return;
    // An empty shelf or full hands ends the helper's turn. The flag is cleared so that the helper
    // is sent off once, not again after every delay.
    if (itemsLeft <= 0 || !helper->CanPlayerTakeOneMoreItem()) {
        helperArrived = false;
        helper->DeliverItems();
        return;
    }
    GiveTopDisc(*helper);
    RefreshLabel();
    if (!isManufacturing) PrintCurrentCDS();
}

void PrinterController::SetHelperArrived(ItemCarrier& arrived) {
    helper = arrived;
    helperArrived = true;
}

void PrinterController::RefreshLabel() {
    if (tooltipController)
        tooltipController->SetValue(std::to_string(itemsLeft) + "/" + std::to_string(capacity));
}

void PrinterController::OnTriggerEnter(Collider& other) {
    // Only the flag changes here; `OnFrame` does the giving, so discs keep coming for as long as
    // the player stays inside.
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void PrinterController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}
