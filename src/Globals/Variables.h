#pragma once

#include <string>

#include "Engine/Scene/Component.h"

// A second set of tuning values on the globals scene's object; not to be confused with the saved
// `Variables` table.
class Variables : public Component {
public:
    std::string previousScene;
    int userID = 314159265;  // never read
    float speedLimit = 0;
    bool vibrationEnabled = true;  // off on desktops, where there is no motor
    int mediaMaxID = 8;            // the reviews draw their media ids from 1 to this
    int freeCoinsCount = 500;      // paid by the store's hourly free coins and by its video
    int pickedUpItemsUntilInterstitial = 20;

private:
    void OnStart() override;
};
