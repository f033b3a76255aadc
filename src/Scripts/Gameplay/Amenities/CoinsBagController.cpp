/*
 * Shows the bag's worth on its label, then on the player's touch requests the reward and destroys
 * its own object.
 */
#include "Scripts/Gameplay/Amenities/CoinsBagController.h"

#include <string>

#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Text.h"
#include "Globals/Global.h"
#include "Scripts/PlayerData.h"

void CoinsBagController::OnCreate() {
    if (coins) coins->text = std::to_string(coinsValue);
}

void CoinsBagController::ActivateBag(bool enable) {
    if (mesh) mesh->SetActive(enable);
}

void CoinsBagController::OnTriggerEnter(Collider& other) {
    // Workers and other bodies pass through without using up the bag.
    if (!other.Owner().HasTag("Player")) return;
    if (G::O && G::O->PlayerData) G::O->PlayerData->InitiateAdsWithReward(coinsValue);
    Owner().Destroy();
}
