#pragma once

#include <string>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Ref.h"

class Object;
class PurchasePoint;

// One queued trip of the bus: whom it brings, and where that one goes.
struct BusData {
    Vec3 workerDestination{0};     // the desk's destination point
    std::string workerPrefabName;  // the walker's template; empty for the default one
    Ref<Object> workerToActivate;  // the worker seated at the desk, shown when the walker arrives
    Ref<PurchasePoint> purchasePoint;
    bool isHelper = false;  // the trip brings the helper, who walks in by itself
};
