#include "Scripts/GUI/Store/StoreController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/Utils/Utils.h"
#include "Globals/Variables.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Popups/RewardedVideo.h"
#include "Scripts/PlayerData.h"

namespace {

// A saved time that is no number counts as no claim yet, so the coins are due and a claim mends it.
int LastClaim() { return PlayerData::FreeCoinsClaimTime().value_or(0); }

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

std::string StoreController::FormatTime(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void StoreController::OnStart() {
    if (freeCoinsValue) freeCoinsValue->text = std::to_string(G::O->Variables->freeCoinsCount);
    UpdateFreeButton();
    Invoke(&StoreController::DisplayMoneyBlock, 0.75f);
}

void StoreController::UpdateFreeButton() {
    const int now = Mega::Utils::UNIXTime::Now();
    secLeft = std::min(LastClaim() + secsRefresh - now, secsRefresh);
    if (freeCoinsTimer) freeCoinsTimer->text = FormatTime(secLeft);
    SetActive(getFreeButton, secLeft < 1);
    SetActive(waitFreeBlock, secLeft >= 1);
    SetActive(adsButton, secLeft >= 1);
}

void StoreController::OnFrame() {
    timeCounter += Time::Delta();
    const float whole = std::floor(timeCounter);
    if (whole > timeCounterInt && secLeft > 0) {
        --secLeft;
        timeCounterInt = whole;
        if (freeCoinsTimer) freeCoinsTimer->text = FormatTime(secLeft);
        if (secLeft == 0) UpdateFreeButton();
    }
}

void StoreController::getFreeCoins() {
    // Claimable from the moment the button shows: a full hour after the last claim.
    if (Mega::Utils::UNIXTime::Now() - LastClaim() < secsRefresh) return;
    Pay();
}

void StoreController::FreeCoinsAds() {
    // The coins are promised to the player, and the window, while it is still open, shows the new hour.
    const Ref<StoreController> window = this;
    RewardedVideo::Show([window] {
        PayFreeCoins();
        if (window) window->UpdateFreeButton();
    });
}

void StoreController::Pay() {
    PayFreeCoins();
    UpdateFreeButton();
}

void StoreController::PayFreeCoins() {
    G::O->PlayerData->changeBalance(G::O->Variables->freeCoinsCount);
    G::O->Metrics->SetVariable("free_coins_time", std::to_string(Mega::Utils::UNIXTime::Now()));
    // The hour starts again, for the badge as for the window.
    for (Object* badge : FindAllByTag("FreeCoinsAlert")) badge->SetActive(false);
    if (G::O->mainGUI) G::O->mainGUI->UpdateFreeButton();
}

void StoreController::DisplayMoneyBlock() {
    Object* bar = FindByName("MoneyBar");
    if (!bar || !moneyBlock) return;
    moneyBlock->SetActive(true);
    moneyBlock->SetPosition(bar->Position());
    if (moneyBlockValue) moneyBlockValue->text = PlayerData::MoneyText(G::O->PlayerData->money);
}

void StoreController::CloseShop() { HideWithDimmer(); }
