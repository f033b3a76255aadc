#pragma once

#include "Engine/Scene/Component.h"

// The bank truck that buys the discs at its bay. This is the part that the bus looks at: the two share the
// road, so neither sets off while the other is in action.
class BankTruckController : public Component {
public:
    bool inAction = false;  // on its way, at the bay or driving off
};
