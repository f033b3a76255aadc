#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Scene/Component.h"

class DispenserController;

// Sends couriers to the stands and brings the hired helper in. This is the part that couriers and the bus
// call.
class CourierManager : public Component {
public:
    std::vector<Ref<DispenserController>> activeCouriers;  // the stands with a courier under way
    int helpersBrought = 0;

    void RemoveCourier(DispenserController& dispenserController) {
        std::erase_if(activeCouriers, [&](const Ref<DispenserController>& stand) {
            return !stand || stand.Get() == &dispenserController;
        });
    }
    bool IsCourierActive(DispenserController& dispenserController) const {
        return std::ranges::any_of(activeCouriers, [&](const Ref<DispenserController>& stand) {
            return stand.Get() == &dispenserController;
        });
    }
    void ActivateHelper() { ++helpersBrought; }
};
