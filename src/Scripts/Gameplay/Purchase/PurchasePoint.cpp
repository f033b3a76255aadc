/*
 * Sells a desk for coins and then runs its worker as a state machine. OnFrame drives both halves:
 * payment ticks while unbought, then work steps and need rolls. ChangeStatus is the main way into
 * a state and also saves it, so InitBlock can restore it on the next start; resting is entered
 * directly and not saved. When the worker leaves, the seated figure is hidden and SpawnWorker
 * sends out a walking copy, until WorkerArrived drops the copy and seats the worker again. Desk,
 * request and part-payment rows are all keyed by `placeID`.
 */
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"

#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/FlyToCanvas.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/Desks/FadeInFromTop.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Effects/CharFadeIn.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/PlayerData.h"

namespace {

// The seated worker's own rules: its wish cloud and its fading.
WorkerController* Seated(const Ref<Object>& worker) {
    return worker ? worker->Get<WorkerController>() : nullptr;
}

using State = PurchasePoint::TableState;

constexpr float workBarDelay = 1.2f;  // seconds from a work step's bubble to its counter step
constexpr float crossFade = 0.3f;     // seconds
constexpr float walkerSpeed = 2;      // units per second

// A missing template gives an empty one, which the code that spawns bubbles and walkers tests
// before use.
Template TemplateIfAny(const std::string& path) {
    return HasTemplate(path) ? LoadTemplate(path) : Template{};
}

// Matches both place and type; null when nothing has been paid in part, so callers test the
// result.
std::shared_ptr<MetricsTypes::unfinished_points> UnfinishedRow(int placeID, int type) {
    return G::O->Metrics->Find<MetricsTypes::unfinished_points>(
        [&](const MetricsTypes::unfinished_points& row) {
            return row.place_id == placeID && row.type == type;
        });
}

}  // namespace

void PurchasePoint::OnCreate() {
    if (!G::O) return;
    if (WorkerController* seated = Seated(worker)) {
        seated->purchasePoint = this;
        seated->workerToActivate = worker;
        seated->workerStatus = WorkerController::WorkerStatus::TableWorker;
    }
    updateK = G::O->Settings->purchaseRefreshTime;
    if (pc) {
        flame = pc->FindChild("Flame");
        pcParent = pc->Parent();
        pcDefaultPosition = pc->Position();
        pcDefaultRotation = pc->Rotation();
    }
    if (worker) {
        // The pose is recorded before anything can move the worker, because SeatWorker restores
        // exactly these values.
        workerDefaultRotation = worker->LocalEuler();
        workerDefaultPosition = worker->Position();
    }
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Workers>(placeID);
    workerPrefab = TemplateIfAny(design->avatar);
    if (title) title->text = G::O->L10n->GetText<L10nTypes::Worker_types>(workerTypeID);
    isActive = false;
    productType = design->product;
    timeToMakeProgress = static_cast<float>(design->sec_per_work);
    bubblePrefab = TemplateIfAny("GUI/Bubble");
    // These two come last and in this order. PrepareSign finds the player that StartTyping needs
    // and reads a price from the label; InitBlock overwrites that price, and may enter a saved
    // state that uses the flame and templates set above.
    PrepareSign();
    InitBlock();
}

int PurchasePoint::Stage() const {
    return static_cast<int>(G::O->Metrics->GetVariable("sotry_stage").number);
}

// Chooses among three looks: a bought desk, an offer, or nothing shown while the story stage is
// too low. A desk with `workerTypeID` 0 counts as bought even without a saved row.
void PurchasePoint::InitBlock() {
    bool saved = false;
    const auto row = G::O->Metrics->GetRowData<MetricsTypes::workers>(placeID, saved);
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Workers>(placeID);
    sotryRequiredLevel = design->SotryStage_required;
    if (workerTypeID == 0 || saved) {
        isActive = true;
        if (activeState) {
            // Disabled before the desk is activated, so a desk that was already owned appears
            // without this component running. A fresh purchase leaves it enabled.
            if (auto* drop = activeState->Get<FadeInFromTop>()) drop->SetEnabled(false);
            activeState->SetActive(true);
        }
        if (passivState) passivState->SetActive(false);
        if (WorkerController* seated = Seated(worker)) {
            seated->WorkerAppearancePublic();
        } else if (worker) {
            worker->SetActive(true);
        }
        // Without a saved row there is no state to restore, and `currentState` stays NotWorking.
        if (!saved) return;
        // Restoring goes through ChangeStatus, so its effects are repeated: a saved 3 sends a new
        // walking copy to the toilet, and a saved 2 keeps the same wished food instead of picking
        // another.
        switch (row->status) {
            case 0:
            case 1: ChangeStatus(State::Working, 0); break;
            case 2: ChangeStatus(State::Sleeping, row->food_id); break;
            case 3: ChangeStatus(State::GoToToilet, 0); break;
            case 4: ChangeStatus(State::UseRepairRoom, 0); break;
            default: break;
        }
        return;
    }
    if (activeState) activeState->SetActive(false);
    if (worker) worker->SetActive(false);
    if (Stage() >= sotryRequiredLevel) {
        ShowOffer();
    } else if (passivState) {
        passivState->SetActive(false);
    }
}

void PurchasePoint::ShowOffer() {
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Workers>(placeID);
    if (passivState) passivState->SetActive(true);
    SetFullPrice(design->price);
    realValue = static_cast<float>(design->price);
    // Earlier part payments count: a price of 300 with 120 spent opens at 180, and the ring,
    // measured against the full 300, at 0.4.
    if (const auto unfinished = UnfinishedRow(placeID, 1))
        realValue -= static_cast<float>(unfinished->money_spent);
    ShowPrice();
    if (employeePhoto) employeePhoto->sprite = "Workers/" + design->avatar_pic;
}

void PurchasePoint::UpdateSotryIndex() {
    for (PurchasePoint* point : FindAll<PurchasePoint>()) point->UpdateSotry();
    for (PurchaseRoomPoint* point : FindAll<PurchaseRoomPoint>()) point->UpdateSotry();
}

void PurchasePoint::UpdateSotry() {
    bool saved = false;
    G::O->Metrics->GetRowData<MetricsTypes::workers>(placeID, saved);
    // Owned desks are skipped, so raising the stage never turns one back into an offer.
    if (workerTypeID == 0 || saved || Stage() < sotryRequiredLevel) return;
    ShowOffer();
}

void PurchasePoint::OnFrame() {
    if (!G::O) return;
    if (!isActive && playerInside) {
        currentTimer += Time::Delta();
        if (currentTimer >= updateK) {
            currentTimer = 0;
            // The rate grows by a fixed share each tick. With `updateK` 0.5 the factor is 1.625:
            // 1, 1.625, about 2.64, and so on until OnTriggerExit resets it to 1.
            accelMod += updateK * accelMod * 1.25f;
            if (G::O->Settings->unlimitedMoney || G::O->PlayerData->money > 0) {
                PurchasingItem();
            } else if (!notEnoughMoney) {
                // Played once per stay; the flag is cleared when the player steps off.
                if (G::O->mainGUI) G::O->mainGUI->NoMoneyAnim();
                notEnoughMoney = true;
            }
        }
    }
    if (!isActive) return;
    // A worker resting with no walking copy to call back comes back by itself to a new game.
    if (currentState == State::Resting && !walker && G::O->PlayerData->currentGame && !TargetMet())
        CallBack();
    if (currentState == State::Working) IncrementWork();
    const int state = static_cast<int>(currentState);
    if (state < 6 || state > 9) CheckStatus();
}

// Makes one payment tick. The balance and the remainder change by the same whole number of coins,
// and either the part payment is saved or the purchase is completed. With `updateK` 0.5,
// `accelMod` 2 and 10 coins per second, the tick asks for 10 coins, which TickTake may reduce.
void PurchasePoint::PurchasingItem() {
    const int taken = TickTake(accelMod * updateK * static_cast<float>(G::O->Settings->coinsPerSec));
    G::O->PlayerData->changeBalance(-taken);
    realValue -= static_cast<float>(taken);
    G::O->SimpleAudioManager->PlayOneShot("Payment");
    Run(CoinFly());
    Run(CoinFly());
    ShowPrice();
    DataManager& metrics = *G::O->Metrics;
    if (realValue > 0) {
        // Saved at every tick, so a half-paid desk keeps its progress; ShowOffer subtracts this
        // sum when the sign is shown again.
        if (auto unfinished = UnfinishedRow(placeID, 1)) {
            unfinished->money_spent += taken;
            metrics.UpdateRowData(unfinished);
        } else {
            auto added = std::make_shared<MetricsTypes::unfinished_points>();
            added->place_id = placeID;
            added->type = 1;
            added->money_spent = taken;
            metrics.AddRowData(added);
        }
        return;
    }
    DestroyCoins();
    bool saved = false;
    metrics.GetRowData<MetricsTypes::workers>(placeID, saved);
    // The desk's row must exist before the stage is raised below, since UpdateSotry tells owned
    // desks by it, and before the worker arrives, since ChangeStatus writes into it.
    if (!saved) {
        auto bought = std::make_shared<MetricsTypes::workers>();
        bought->id = placeID;
        bought->status = 1;
        bought->worker_dict_id = workerTypeID;
        metrics.AddRowData(bought);
        G::O->PlayerData->checkNewGameConditions();
    }
    isActive = true;
    if (activeState) activeState->SetActive(true);
    if (passivState) passivState->SetActive(false);
    G::O->SimpleAudioManager->PlayOneShot("Building");
    isToiletAvailable = FindFirst<ToiletController>() != nullptr;
    isRepairRoomAvailable = FindFirst<RepairRoomController>() != nullptr;
    const auto design = G::O->Dictionary->GetRowData<DictTypes::Workers>(placeID);
    // The stage only moves up: a desk that opens stage 3 changes nothing when the stage is already
    // 4. After a rise all signs are refreshed, so newly reached ones appear.
    if (Stage() < design->SotryStage_willOpen) {
        metrics.SetVariable("sotry_stage", design->SotryStage_willOpen);
        UpdateSotryIndex();
    }
    // The bus brings the new worker, who walks in and sits down; without one the worker takes the seat at
    // once.
    if (auto* bus = FindFirst<BusController>(); bus && destinationPoint) {
        bus->CallBus(destinationPoint->Position(), worker.Get(), design->avatar, this, false);
    } else {
        WorkerArrived();
    }
    // The desk is paid in full, so its part payment is dropped. A purchase completed in a single
    // tick never had one.
    if (auto unfinished = UnfinishedRow(placeID, 1)) metrics.DeleteRowData(unfinished);
    if (Tutorial::tutorialStep == 2 && placeID == 1) {
        Tutorial::ClearMarkers();
        Tutorial::ShowTutorialStep(false);
    }
    if (Tutorial::tutorialStep == 8 && placeID == 2) {
        Tutorial::ClearMarkers();
        Tutorial::ClearSteps();
    }
}

void PurchasePoint::OnTriggerEnter(Collider& other) {
    // Below the required stage the sign is hidden, and standing on its spot must not start a
    // payment.
    if (!G::O || !other.Owner().HasTag("Player") || Stage() < sotryRequiredLevel) return;
    player = other.Owner();
    playerInside = true;
}

void PurchasePoint::OnTriggerExit(Collider& other) {
    if (!G::O || !other.Owner().HasTag("Player") || Stage() < sotryRequiredLevel) return;
    playerInside = false;
    notEnoughMoney = false;
    if (player) SetLayerAllChildren(*player, 0);
    // The next stay starts paying at the slow rate again.
    accelMod = 1;
}

// --- The desk ---

void PurchasePoint::StartTyping() {
    if (player) G::O->SimpleAudioManager->PlayLoopSoundWithVolume("typing", *player, Owner());
}

void PurchasePoint::StopTyping() { G::O->SimpleAudioManager->StopLoopSound("typing"); }

void PurchasePoint::SeatedPose(const std::string& state) {
    if (!worker) return;
    if (auto* animator = worker->GetInChildren<Animator>()) animator->CrossFade(state, crossFade);
}

// Keeps one request per desk: an existing row gets the new reason, and only a desk without one
// adds a row.
void PurchasePoint::WriteRequest(const std::string& reason) {
    DataManager& metrics = *G::O->Metrics;
    bool exists = false;
    if (auto request = metrics.GetRowData<MetricsTypes::worker_requests>(placeID, exists)) {
        request->reason = reason;
        metrics.UpdateRowData(request);
        return;
    }
    auto request = std::make_shared<MetricsTypes::worker_requests>();
    request->id = placeID;
    request->worker_id = workerTypeID;
    request->deadline = "-1";
    request->reason = reason;
    metrics.AddRowData(request);
}

void PurchasePoint::RedrawRequests() {
    if (G::O->mainGUI) G::O->mainGUI->UpdateEmployeeBlock();
}

std::string PurchasePoint::BarName() const {
    if (productType == "art" || productType == "script" || productType == "note") return "right";
    if (productType == "CodeServer") return "server";
    if (productType == "Art3d") return "bar3d";
    // The remaining products, such as "code" and "test", share this bar.
    return "left";
}

// Applies a state's sound, pose, saved status and request together, then records it. The desk
// needs its saved row first, because the handled states write into it; states without a case only
// reset the work timer and set `currentState`.
void PurchasePoint::ChangeStatus(TableState status, int addVar) {
    DataManager& metrics = *G::O->Metrics;
    bool saved = false;
    auto row = metrics.GetRowData<MetricsTypes::workers>(placeID, saved);
    switch (status) {
        case State::Working: {
            StartTyping();
            bool requested = false;
            metrics.GetRowData<MetricsTypes::worker_requests>(placeID, requested);
            // Going back to work means the need was met, so its request goes and the cards are
            // redrawn. Coming from the toilet there is none, as that state writes no request.
            if (requested) {
                metrics.DeleteRowData<MetricsTypes::worker_requests>(placeID);
                RedrawRequests();
            }
            foodID = 0;
            SeatedPose("Working");
            row->status = 1;
            row->food_id = 0;
            metrics.UpdateRowData(row);
            if (flame) flame->SetActive(false);
            if (auto* seated = Seated(worker)) seated->DisableWishes();
            break;
        }
        case State::Sleeping: {
            StopTyping();
            SeatedPose("Sleeping");
            int food = addVar;
            if (food == 0) {
                bool kitchen = false;
                metrics.GetRowData<MetricsTypes::rooms>(5, kitchen);
                static constexpr std::array<int, 4> foods{1, 2, 8, 11};
                // Without the kitchen only the first two entries, 1 and 2, can be drawn; with it
                // all four can. The upper bound is exclusive, so 4 stays inside the array.
                food = foods[Random::Range(0, kitchen ? 4 : 2)];
            }
            const auto wished = G::O->Dictionary->GetRowData<DictTypes::Foods>(food);
            foodID = wished->id;
            if (foodID == 2 && metrics.GetVariable("first_time_tomato_juice").number == 0) {
                // Set before the hint is shown, so the hint for this food appears only the first
                // time it is wished for.
                metrics.SetVariable("first_time_tomato_juice", 1);
                Tutorial::ShowCustomStep(11);
                for (DispenserController* stand : FindAll<DispenserController>()) {
                    if (stand->dispenserItemID != 6) continue;
                    Tutorial::ShowSteps(stand->Owner());
                    break;
                }
            }
            row->food_id = foodID;
            row->status = 2;
            metrics.UpdateRowData(row);
            WriteRequest(wished->prefab);
            if (auto* seated = Seated(worker)) seated->SetWishes(wished->prefab, foodID);
            RedrawRequests();
            break;
        }
        case State::GoToToilet:
            StopTyping();
            row->status = 3;
            metrics.UpdateRowData(row);
            LeaveChair();
            Run(SpawnWorker("toilet"));
            break;
        case State::UseRepairRoom:
            StopTyping();
            SeatedPose("Panic1");
            if (flame) flame->SetActive(true);
            row->status = 4;
            metrics.UpdateRowData(row);
            WriteRequest("Fire");
            if (auto* seated = Seated(worker)) seated->SetFire();
            RedrawRequests();
            break;
        default: break;
    }
    // An unfinished work step is lost on every state change; a worker 8 seconds into a 10-second
    // step starts again from 0.
    currentProgressTimer = 0;
    currentState = status;
}

void PurchasePoint::SetPCToDefaulState() {
    if (pc) {
        // The parent is restored first, so the position and rotation set next are the final ones.
        // Entering Working afterwards puts out the flame and removes the fire request.
        pc->SetParent(pcParent ? &*pcParent : nullptr);
        pc->SetPosition(pcDefaultPosition);
        pc->SetRotation(pcDefaultRotation);
        pc->SetLayerRecursively(0);
    }
    ChangeStatus(State::Working, 0);
}

void PurchasePoint::WorkerArrived() {
    // The walking copy becomes the seated worker again.
    if (walker) walker->Destroy();
    walker = {};
    if (useDestination) {
        // Freed here so that any desk can pick the spot again; FindPointOfInterest skips reserved
        // ones.
        useDestination->reserved = false;
        useDestination = {};
    }
    calledBack = false;
    // The worker is shown before BeginWork, which starts a pose on it.
    SeatWorker();
    BeginWork();
}

void PurchasePoint::BeginWork() {
    const bool developing = G::O && G::O->PlayerData && G::O->PlayerData->currentGame;
    // The tutorial's step 3 is shown only here, so it is due whichever way the worker took the seat.
    if (Tutorial::tutorialStep == 3 && developing) {
        // Food 1 is passed explicitly, so the tutorial's wish does not depend on the random draw.
        ChangeStatus(State::Sleeping, 1);
        Tutorial::ShowTutorialStep(false);
    } else {
        ChangeStatus(State::Working, 0);
    }
}

void PurchasePoint::LeaveChair() {
    if (WorkerController* seated = Seated(worker)) {
        seated->DisappearTableWorkerPublic();
    } else if (worker) {
        worker->SetActive(false);
    }
}

void PurchasePoint::SeatWorker() {
    if (!worker) return;
    Object& seated = *worker;
    // A worker called back while still getting up stops fading away.
    if (WorkerController* person = Seated(worker)) person->StopRoutines();
    seated.SetActive(true);
    // Full size is 1 unless CharFadeIn holds an original scale. That component is switched off so
    // it does not go on changing the scale.
    Vec3 scale(1);
    if (auto* grow = seated.Get<CharFadeIn>()) {
        grow->SetEnabled(false);
        scale = grow->originalScale;
    }
    seated.SetLocalScale(scale);
    seated.SetLocalEuler(workerDefaultRotation);
    seated.SetPosition(workerDefaultPosition);
}

void PurchasePoint::CallBack() {
    calledBack = true;
    // A resting worker is seated at once, and WorkerArrived clears the flag again.
    if (currentState == State::Resting) WorkerArrived();
}

bool PurchasePoint::TargetMet() const {
    const auto& game = G::O->PlayerData->currentGame;
    if (!game) return false;
    if (productType == "code") return game->code_current >= game->code_target;
    // Testing has a fixed goal, met at the fifth fixed bug, where the other products compare with
    // the game's own target.
    if (productType == "test") return game->bugs_fixed > 4;
    if (productType == "art") return game->art_current >= game->art_target;
    if (productType == "script") return game->script_current >= game->script_target;
    if (productType == "note") return game->notes_current >= game->notes_target;
    if (productType == "CodeServer") return game->code_server_current >= game->code_server_target;
    if (productType == "Art3d") return game->art_3d_current >= game->art_3d_target;
    return false;
}

// Counts up to one work step, then starts its bubble and its delayed counter step. Without a game
// in development the worker tries to leave for a leisure spot instead.
void PurchasePoint::IncrementWork() {
    if (!G::O->PlayerData->currentGame) {
        FindPointOfInterest();
        return;
    }
    if (currentProgressTimer <= timeToMakeProgress) {
        currentProgressTimer += Time::Delta();
        return;
    }
    currentProgressTimer = 0;
    Run(IncrementWorkBar());
    FlyBubble();
    // The step just started raises the counter only after `workBarDelay`, so this test sees the
    // value from before it.
    if (TargetMet()) FindPointOfInterest();
}

void PurchasePoint::FlyBubble() {
    MainGUI* screen = G::O->mainGUI.Get();
    if (!bubblePrefab || !screen) return;
    Object& bubble = Instantiate(bubblePrefab);
    // The bubble gets its bar, start point and look before StartFly. Without a screen or template
    // only the bubble is skipped; the counter still rises.
    screen->AddBubbleToBar(bubble, BarName());
    auto& flight = bubble.Require<FlyToCanvas>();
    flight.startTransform = coinStartPoint;
    flight.SetDefaultAppearance(productType);
    flight.StartFly();
}

Routine PurchasePoint::IncrementWorkBar() {
    co_await Seconds(workBarDelay);
    // Read after the wait, because the game may have ended meanwhile. Each counter is also
    // compared with its target again, so steps from several desks landing close together cannot
    // push it past: at 9 of 10 the first adds 1 and the second nothing.
    const auto game = G::O->PlayerData->currentGame;
    if (!game) co_return;
    PlayerData& data = *G::O->PlayerData;
    if (productType == "code" && game->code_current < game->code_target) data.changeGameCodeValue(1);
    if (productType == "test" && game->bugs_fixed <= 4) data.changeGameBugsValue(1);
    if (productType == "art" && game->art_current < game->art_target) data.changeGameArtValue(1);
    if (productType == "script" && game->script_current < game->script_target) data.changeGameScriptValue(1);
    if (productType == "note" && game->notes_current < game->notes_target) data.changeGameNotesValue(1);
    if (productType == "CodeServer" && game->code_server_current < game->code_server_target) {
        data.changeGameCodeServerValue(1);
    }
    if (productType == "Art3d" && game->art_3d_current < game->art_3d_target) data.changeGameArt3dValue(1);
}

void PurchasePoint::CheckStatus() {
    if (currentState != State::Working) return;
    if (currentStatusCheckTimer <= statusCheckTime) {
        currentStatusCheckTimer += Time::Delta();
        return;
    }
    currentStatusCheckTimer = 0;
    // A roll from 0 to 99. Without a toilet, a setting of 20 lets 0 to 20 put the worker to sleep.
    // With one, 0 to 40 changes nothing, 41 to 80 means sleep, 81 to 95 the toilet and 96 to 99
    // the burning computer, or the toilet again while there is no repair room.
    const int r = Random::Range(0, 100);
    if (!isToiletAvailable) {
        if (static_cast<float>(r) <= G::O->Settings->status1To2Prob) ChangeStatus(State::Sleeping, 0);
        return;
    }
    if (r <= 40) return;
    if (r <= 80) {
        ChangeStatus(State::Sleeping, 0);
    } else if (r <= 95 || !isRepairRoomAvailable) {
        ChangeStatus(State::GoToToilet, 0);
    } else {
        ChangeStatus(State::UseRepairRoom, 0);
    }
}

void PurchasePoint::FindPointOfInterest() {
    std::vector<PointOfInterest*> free;
    for (PointOfInterest* spot : FindAll<PointOfInterest>()) {
        if (!spot->reserved) free.push_back(spot);
    }
    // With no free spot the worker stays in Working, and a later IncrementWork tries again.
    if (free.empty()) return;
    StopTyping();
    PointOfInterest& spot = *free[Random::Range(0, static_cast<int>(free.size()))];
    // Set directly, not through ChangeStatus, so the saved row still says working and a restart
    // finds the worker at the desk.
    currentState = State::Resting;
    useDestination = spot;
    // Reserved before the copy sets off, so no other desk picks the same spot in the meantime.
    spot.reserved = true;
    calledBack = false;
    LeaveChair();
    Run(SpawnWorker("point_of_interest"));
}

// Creates the walking copy, lets it get up for a second, then gives it a destination. `actionType`
// is taken by value because the routine goes on after the caller's temporary string is gone.
Routine PurchasePoint::SpawnWorker(std::string actionType) {
    walker = {};
    if (workerPrefab) {
        Object& made =
            Instantiate(workerPrefab, destinationPoint ? destinationPoint->Position() : Owner().Position());
        made.SetLocalEuler(made.LocalEuler() + Vec3(0, 180, 0));
        if (auto* animator = made.GetInChildren<Animator>()) animator->CrossFade("FadeIn", 0);
        if (auto* person = made.Get<WorkerController>()) {
            // The copy is linked to the seated worker and to this desk, as it stands in for that
            // worker while away.
            person->workerToActivate = worker;
            person->purchasePoint = this;
            if (actionType == "toilet") person->ToiletWishOnOff(true);
        }
        walker = made;
    }
    co_await Seconds(1);
    if (actionType == "point_of_interest") {
        // A game created while the worker was getting up calls it straight back to the desk.
        const bool newWork = G::O->PlayerData->currentGame && !TargetMet();
        if (calledBack || newWork) {
            // CallBack may have seated the worker during the wait; the state is then no longer
            // Resting, and a second WorkerArrived would restart its work.
            if (currentState == State::Resting) WorkerArrived();
            co_return;
        }
    }
    // Tested again after the wait, as WorkerArrived may have destroyed the copy, and without a
    // template there was none.
    if (!walker) co_return;
    auto* agent = walker->Get<NavAgent>();
    if (!agent) co_return;
    agent->SetEnabled(true);
    agent->speed = walkerSpeed;
    auto* person = walker->Get<WorkerController>();
    if (actionType == "point_of_interest" && useDestination) {
        agent->SetDestination(useDestination->Owner().Position());
        if (person) {
            person->workerStatus = WorkerController::WorkerStatus::GoToPointOfInterest;
            person->lastPointOfInterest = useDestination;
        }
    }
    if (auto* toilet = FindFirst<ToiletController>();
        actionType == "toilet" && toilet && toilet->boxCollider) {
        // The copy heads for the middle of the toilet's box, and its status names the errand.
        agent->SetDestination(toilet->boxCollider->WorldBounds().Center());
        if (person) person->workerStatus = WorkerController::WorkerStatus::GoToToilet;
    }
}
