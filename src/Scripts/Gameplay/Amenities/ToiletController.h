#pragma once

#include <array>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Random.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"

// The toilet with its two cabins, each with a stock of rolls. This is the part that walkers use; the stock,
// its labels and the cabins' timers belong to the toilet's own rules.
class ToiletController : public Component {
public:
    Ref<BoxCollider> boxCollider;         // walkers head for its centre
    std::array<int, 2> itemsCount{2, 2};  // rolls in each cabin
    std::array<bool, 2> cabinIsEmpty{true, true};
    std::array<Ref<Object>, 2> cabinWorker;

    // Cabin 0 or cabin 1 has a roll.
    bool PaperAvailable() const { return itemsCount[0] > 0 || itemsCount[1] > 0; }
    // A random free cabin with a roll, or -1.
    int FindFreeRandomCabin() const {
        std::array<int, 2> free{};
        int count = 0;
        for (int cabin = 0; cabin < 2; ++cabin) {
            if (cabinIsEmpty[cabin] && itemsCount[cabin] > 0) free[count++] = cabin;
        }
        return count == 0 ? -1 : free[Random::Range(0, count)];
    }
    void TakeACabin(WorkerController& workerController, int cabinID) {
        cabinIsEmpty[cabinID] = false;
        cabinWorker[cabinID] = &workerController.Owner();
        workerController.Run(workerController.HideWorker());
    }

private:
    void OnCreate() override {
        if (!boxCollider) boxCollider = Get<BoxCollider>();
    }
};
