/*
 * Places a bag at a randomly drawn point, as its child, and does nothing without points, prefab or
 * a valid point.
 */
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"

#include "Engine/Scene/Random.h"

void AdsPointsController::GenerateBag() {
    if (adsPoints.empty() || !bagPrefab) return;
    Object* spot = adsPoints[Random::Range(0, static_cast<int>(adsPoints.size()))].Get();
    if (!spot) return;
    Instantiate(bagPrefab, spot->Position(), noRotation, spot);
}
