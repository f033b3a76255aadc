#pragma once

#include "Engine/Scene/Component.h"

class Collider;
class PlayerController;
class PurchasePoint;

// The spot in front of a desk where the player hands a sleeping worker the food it wishes for, and where the
// burning computer is picked up and brought back repaired. Only what the player carries is handed over.
class DeliveryController : public Component {
public:
    Ref<Object> deliveryPoint;  // the first child: delivered food flies there
    Ref<Object> player;
    float currentTimer = 0;
    bool playerInside = false;
    Ref<PurchasePoint> purchasePoint;  // the desk, on the parent object
    float delayCheck = 0;              // seconds before the next delivery check
    Ref<PlayerController> playerController;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CheckFood();
    Routine SetWorking();
};
