#pragma once

#include <array>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Component.h"

class CircleTimerController;
class ItemCarrier;
class PlayerController;
class TooltipController;
class ItemController;
class WorkerController;

// The toilet with its two cabins, each with a stock of rolls that the player and the helper bring. A worker
// spends a while in a free cabin that has a roll and uses one up; the stocks are saved at every change, and
// the workers' calls for rolls are settled as soon as any cabin has one again.
class ToiletController : public Component {
public:
    int toiletPaperID = 5;  // the roll's `Foods` id
    Ref<PlayerController> player;
    bool playerInside = false;
    float moveDelay = 0.5f;  // seconds between two rolls, for the player and the helper alike
    float currentMoveDelay = 0;
    Ref<BoxCollider> boxCollider;  // its centre is where rolls fly to and walkers head for
    std::vector<Ref<TooltipController>> tooltipControllers;  // one per cabin
    std::array<int, 2> itemsCount{};                         // rolls in each cabin
    std::vector<Ref<CircleTimerController>> circleTimers;    // one per cabin
    int capacity = 12;
    std::vector<bool> cabinIsEmpty;
    std::vector<Ref<Object>> cabinWorker;
    std::vector<float> cabinTimers;  // seconds left of each cabin's visit
    bool helperArrived = false;
    Ref<ItemCarrier> helper;

    // Cabin 0 or cabin 1 has a roll.
    bool PaperAvailable() const;
    // A random free cabin with a roll, or -1.
    int FindFreeRandomCabin() const;
    int TryToFindFreeCabin() const { return FindFreeRandomCabin(); }
    void TakeACabin(WorkerController& workerController, int cabinID);
    void SetHelperArrived(ItemCarrier& helperController);
    void UpdateToiledData();
    // A random cabin with room for a roll, or -1.
    int FindFreeRandomSlot() const;
    // The first cabin with room for a roll, or -1.
    int FindFreeSlotOrdered() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitBlock();
    // The cabin with the fewest rolls among those with room, the lowest on a tie; -1 for none.
    int EmptiestCabin() const;
    void PlayerStep();
    void HelperStep();
    void CabinTimers();
    void FreeCabin(int cabinID);
    void ShowStock(int cabinID);
    // Counts the shared pace; true when an item may move now.
    bool Pace();
    // Flies a roll taken from someone's hands into the toilet, where it is gone.
    void Swallow(ItemController& roll);
};
