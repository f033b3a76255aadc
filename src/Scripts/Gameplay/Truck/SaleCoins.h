#pragma once

#include <string>

#include "Engine/Scene/Component.h"

// The coins of a sale: a few coin pictures leave the screen point of the truck's door and fly in an arc
// into the money bar, so that the player sees where the price went.
class SaleCoins : public Component {
public:
    std::string coinSprite = "Icons/Coin";
    int coinsPerSale = 4;
    float flightTime = 0.6f;  // seconds of one coin's flight
    float spacing = 0.08f;    // seconds between two coins of a sale
    float coinSize = 84;      // layout units
    float rise = 320;         // layout units that the arc climbs above the straight way

    // Tosses the coins of one sale from that point of the world.
    void Toss(Vec3 from);

private:
    Routine Fly(Vec3 from, float delay, float sideways);
};
