#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

// Tuning values of the office, set on the globals scene's object; the defaults are the game's own.
class Settings : public Component {
public:
    struct Ads {
        int inCarsOffers = 2;
        int checksForAds = 5;
    };

    std::string appVersion = "1.0.0/ru";  // sent as "game_version" in the server sync
    float priceRefreshDelay = 0.3f;       // seconds between two refreshes of a worker sign's price label
    float coinFlySpeed = 0.3f;            // seconds that a coin flies from the player to a price sign
    float coinScale = 5;                  // of those coins
    // With no toilet, a desk turns to sleeping when this is at least a whole number drawn from 0 to 99.
    float status1To2Prob = 50;
    int coinsPerSec = 1000;             // that a desk or room price sign takes while the player stands on it
    bool unlimitedMoney = false;        // price signs go on taking payment at a balance of 0 or less
    float purchaseRefreshTime = 0.25f;  // seconds between two payment ticks
    float aquariumDirtTime = 300;       // seconds until the aquarium is dirty again
    int toiletDefaultPaperQnt = 2;      // rolls in each cabin when the toilet is first set up
    int toiletMaxPaperQnt = 12;         // rolls that a cabin holds
    float toiletTime = 10;              // seconds that a worker spends in a cabin

    // Kept from earlier versions of the game; nothing reads them.
    float rotateDistance = 0.5f;
    std::string vkPageUrl = "https://example.org/goldmaster";
    int vkAwardMin = 1000;
    int vkAwardMax = 9999;
    float vkAwardFactor = 0.1f;
    Ads ads;
    int badRatingDisplayRate = 20;
    int goodRatingDisplayRate = 100;
    int defaultRatingDisplayRate = 20;
    std::vector<int> yearsToShowOn;
};
