#include "Scripts/Gameplay/Truck/BankTruckController.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Truck/SaleCoins.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"

namespace {

constexpr float arrivalTime = 7.5f;  // seconds of "BankCar-In", from the start of the road to the bay
constexpr float leaveTime = 6.5f;    // seconds before a truck that drove off is back at the start

}  // namespace

void BankTruckController::OnCreate() {
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
    player = FindFirst<PlayerController>();
    busController = FindFirst<BusController>();
}

void BankTruckController::SetAction(const std::string& action) {
    if (action == "start") {
        if (!inAction) requestActive = true;
    } else if (action == "move_away") {
        if (inAction) Run(MoveTruckAway());
    }
}

void BankTruckController::SetHelperArrived(ItemCarrier& arrived) {
    helper = arrived;
    helperArrived = true;
}

void BankTruckController::OnFrame() {
    if (requestActive) CheckForBusOnLine();
    if (playerInside && currentState == BankTruckState::Waiting) MoveItem();
    if (helperArrived && currentState == BankTruckState::Waiting) MoveItemFromHelper();
}

void BankTruckController::CheckForBusOnLine() {
    if (!busController) busController = FindFirst<BusController>();
    // The call waits while the bus has trips to make or the truck is still driving off.
    if ((busController && busController->CheckBusQuery()) || currentState == BankTruckState::MovingAway)
        return;
    requestActive = false;
    // The discs that called it may have been thrown away while it waited, and "move_away" is not heard
    // before the truck sets off: with nothing to buy it would stand at the bay for good and hold the bus.
    if (!DiscCarried()) return;
    inAction = true;
    if (animator) animator->CrossFade("BankCar-In", 0);
    currentState = BankTruckState::Moving;
    arrival = Run(SetWaitingStatus());
}

Routine BankTruckController::SetWaitingStatus() {
    co_await Seconds(arrivalTime);
    currentState = BankTruckState::Waiting;
}

Routine BankTruckController::MoveTruckAway() {
    if (currentState == BankTruckState::MovingAway) co_return;
    // A truck turned back on its way in never reaches the bay.
    arrival.Stop();
    inAction = false;
    if (animator) animator->CrossFade("BankCar-Out", 0);
    currentState = BankTruckState::MovingAway;
    co_await Seconds(leaveTime);
    Owner().SetPosition(startPosition);
    Owner().SetRotation(startRotation);
    currentState = BankTruckState::Idle;
}

bool BankTruckController::DiscCarried() {
    return std::ranges::any_of(FindAll<ItemCarrier>(),
                               [](const ItemCarrier* carrier) { return carrier->FindGameCD() != nullptr; });
}

bool BankTruckController::Pace() {
    if (currentMoveDelay < moveDelay) {
        currentMoveDelay += Time::Delta();
        return false;
    }
    currentMoveDelay = 0;
    return true;
}

void BankTruckController::Buy(ItemCarrier& from, GameCDController& disc) {
    from.RemoveItemFromPlayer(disc);
    disc.flyToPlayer = false;
    disc.removeAfterFlying = true;
    if (flyPoint) disc.FlyObject(*flyPoint, 0);
    if (G::O && G::O->PlayerData) G::O->PlayerData->changeBalance(disc.price);
    if (auto* coins = Get<SaleCoins>()) coins->Toss(flyPoint ? flyPoint->Position() : Owner().Position());
}

void BankTruckController::MoveItem() {
    if (!Pace() || !player) return;
    GameCDController* disc = player->FindGameCD();
    if (!disc) return;
    // Handing over the last disc may send the truck away.
    Buy(*player, *disc);
    if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("Sale1");
    CheckTutorial();
}

void BankTruckController::CheckTutorial() {
    if (!G::O || !G::O->Metrics || !G::O->PlayerData) return;
    DataManager& metrics = *G::O->Metrics;
    const int money = G::O->PlayerData->money;
    const auto helperRow = metrics.Find<MetricsTypes::staff>(
        [](const MetricsTypes::staff& staff) { return staff.staff_type == 3; });
    const bool upgraded = helperRow && (helperRow->capacity_level > 1 || helperRow->speed_level > 1 ||
                                        helperRow->waiting_time_level > 1);
    // A sale advances the tutorial by one step at most.
    if (Tutorial::tutorialStep == 10) {
        bool known = false;
        const auto printer = metrics.GetRowData<MetricsTypes::technics>(5, known);
        if (money >= 100 && upgraded && known && printer->manufacturing_time_upgrade == 1) {
            Tutorial::ShowTutorialStep(false);
        }
        return;
    }
    if (Tutorial::tutorialStep == 9) {
        if (money < 50 || !helperRow) return;
        if (upgraded) {
            metrics.SetVariable("tutorial_step",
                                static_cast<int>(metrics.GetVariable("tutorial_step").number) + 1);
            ++Tutorial::tutorialStep;
        } else {
            Tutorial::ShowTutorialStep(false);
        }
        return;
    }
    if (Tutorial::tutorialStep == 8) {
        bool known = false;
        metrics.GetRowData<MetricsTypes::workers>(2, known);
        if (money >= 300 && known) Tutorial::ShowTutorialStep(false);
        return;
    }
    if (Tutorial::tutorialStep == 7) Tutorial::ShowTutorialStep(false);
}

void BankTruckController::MoveItemFromHelper() {
    if (!Pace() || !helper) return;
    if (GameCDController* disc = helper->FindGameCD()) Buy(*helper, *disc);
    if (helper->FindGameCD()) return;
    helperArrived = false;
    helper->SetIdle();
    if (!player || !player->gameCDsInHands) SetAction("move_away");
}

void BankTruckController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void BankTruckController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}
