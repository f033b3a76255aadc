#pragma once

#include "Scripts/Gameplay/Purchase/PriceSign.h"

class Collider;

// The sign before an unbuilt room. It takes a steady sum every tick while the player stands on it; once
// paid the building site gives way to the room, and the story may move on to further signs.
class PurchaseRoomPoint : public PriceSign {
public:
    int roomTypeID = 0;          // saved as the room's kind; 0: bought from the start
    int placeID = 0;             // the room's design row, title and saved row
    Ref<Object> passivePassive;  // the price part of the sign, hidden while the story stage is too low
    int sotryRequiredLevel = 0;
    float updateK = 0.5f;  // seconds between payment ticks

    // Shows the price when the room is unbought and its stage is reached.
    void UpdateSotry();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitBlock();
    void ShowOffer();
    void PurchasingItem();
};
