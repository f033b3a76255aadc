#pragma once

#include <string>

#include "Engine/Scene/Component.h"

class Animator;
class BusController;
class GameCDController;
class ItemCarrier;
class PlayerController;

// The bank truck that buys the printed discs. Called by the printer, it drives in along the road to its bay
// once the road is free of the bus, waits there taking the discs one by one from the player or the helper
// and paying each one's price, and drives off when nobody brings it discs any more. The bus shares the
// road, so neither sets off while the other is in action. Leaving cancels an arrival still under way, and a
// call that finds nobody with a disc once the road is free is dropped.
class BankTruckController : public Component {
public:
    enum class BankTruckState { Idle = 0, Moving = 1, Waiting = 2, MovingAway = 3 };

    BankTruckState currentState = BankTruckState::Idle;
    bool inAction = false;   // sent for and not yet sent away
    Ref<Animator> animator;  // states "BankCar-In" and "BankCar-Out"
    Ref<BusController> busController;
    bool requestActive = false;  // a call waits for the road to be free
    Vec3 startPosition{0};
    Quat startRotation = noRotation;
    bool playerInside = false;
    float moveDelay = 0.5f;      // seconds between two discs taken
    float currentMoveDelay = 0;  // shared by the player's and the helper's hand-overs
    Ref<PlayerController> player;
    Ref<Object> flyPoint;  // where sold discs fly before they vanish
    bool helperArrived = false;
    Ref<ItemCarrier> helper;

    // "start" calls the truck unless it is in action; "move_away" sends it off if it is.
    void SetAction(const std::string& action);
    bool IsTruckInAction() const { return inAction; }
    void SetHelperArrived(ItemCarrier& arrived);
    // Sets off on a pending call once the road is free.
    void CheckForBusOnLine();
    void MoveItem();
    void MoveItemFromHelper();
    Routine SetWaitingStatus();
    Routine MoveTruckAway();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The player or a helper carries a disc for the truck to buy.
    static bool DiscCarried();
    bool Pace();
    // Flies a bought disc into the truck and pays its price.
    void Buy(ItemCarrier& from, GameCDController& disc);
    // The tutorial steps that a sale by the player may complete.
    void CheckTutorial();

    RoutineHandle arrival;
};
