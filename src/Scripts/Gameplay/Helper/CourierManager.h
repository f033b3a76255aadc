#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

class DispenserController;

// The office's dispatch, one per office scene: it brings the hired helper in at every start and sends a
// courier to a stand for each delivery ordered. Couriers and the helper are made at its own place, as its
// children; a courier walks back there and vanishes.
class CourierManager : public Component {
public:
    Template baseCourierPrefab;
    Template baseHelperPrefab;
    Ref<Object> spawnPoint;                                // its own object, taken at creation
    std::vector<Ref<DispenserController>> activeCouriers;  // the stands with a courier under way

    void InitBlock();
    // The bus has brought the helper.
    void ActivateHelper();
    void ActivateCourier(DispenserController& dispenserController);
    void RemoveCourier(DispenserController& dispenserController);
    bool IsCourierActive(DispenserController& dispenserController) const;
    // Gives every helper its levels again, after a staff upgrade.
    static void UpdateHelperStats();

private:
    void OnStart() override;

    Routine HelperActivation();
    Routine CourierDispatch(Ref<DispenserController> stand);
};
