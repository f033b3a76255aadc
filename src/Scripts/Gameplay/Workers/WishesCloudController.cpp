/*
 * Switches wish icons by visibility alone: the food call also hides the toilet and fire icons, so
 * the other two setters run it first and then turn on their own.
 */
#include "Scripts/Gameplay/Workers/WishesCloudController.h"

void WishesCloudController::SetFood(const std::string& prefabName) {
    if (toiletIcon) toiletIcon->SetActive(false);
    if (fireIcon) fireIcon->SetActive(false);
    for (const Ref<Object>& icon : food) {
        if (icon) icon->SetActive(icon->Name() == prefabName);
    }
}

void WishesCloudController::SetToiletOnOff(bool enabled) {
    SetFood("");
    if (toiletIcon) toiletIcon->SetActive(enabled);
}

void WishesCloudController::SetFireOnOff(bool enabled) {
    SetFood("");
    if (fireIcon) fireIcon->SetActive(enabled);
}
