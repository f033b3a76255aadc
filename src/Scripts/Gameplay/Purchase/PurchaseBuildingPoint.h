#pragma once

#include "Scripts/Gameplay/Purchase/PriceSign.h"

class Collider;

// A worker sign that takes no coins: its price counts down by itself, 1000 a second, while the player
// stands on it, and then the worker is hired.
class PurchaseBuildingPoint : public PriceSign {
public:
    int buildingID = 0;  // the worker's design row and title; 0: bought from the start
    int placeID = 0;     // the saved worker row

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitBlock();
    void PurchasingItem();
};
