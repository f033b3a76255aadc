#include "Scripts/Gameplay/Workers/WishesCloudController.h"

void WishesCloudController::SetFood(const std::string& prefabName) {
    if (toilet) toilet->SetActive(false);
    if (fire) fire->SetActive(false);
    for (const Ref<Object>& icon : food) {
        if (icon) icon->SetActive(icon->Name() == prefabName);
    }
}

void WishesCloudController::SetToiletOnOff(bool enabled) {
    SetFood("");
    if (toilet) toilet->SetActive(enabled);
}

void WishesCloudController::SetFireOnOff(bool enabled) {
    SetFood("");
    if (fire) fire->SetActive(enabled);
}
