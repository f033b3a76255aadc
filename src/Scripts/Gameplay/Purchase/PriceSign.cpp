/*
 * Runs the parts of paying that the signs share: measuring a payment, showing the remainder and
 * flying the coins. PrepareSign comes first, since it finds the label, the player and the coin
 * template used later. While the player pays, a sign lowers `realValue`, redraws it with ShowPrice
 * and starts CoinFly. Coins in the air are listed in `activeCoins`, so DestroyCoins can remove
 * them together once the price is paid.
 */
#include "Scripts/Gameplay/Purchase/PriceSign.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Scripts/PlayerData.h"

Routine PriceSign::CoinFly() {
    Object* hips = player ? RecursiveFindChild(*player, "Hips") : nullptr;
    const Vec3 start = hips ? hips->Position() : player ? player->Position() : Owner().Position();
    const Vec3 end = priceValue ? priceValue->Position() : Owner().Position();
    if (!coinPrefab) co_return;
    Object& coin = Instantiate(coinPrefab, start);
    Ref<Object> flying = coin;
    activeCoins.push_back(flying);
    const float scale = G::O ? G::O->Settings->coinScale : 1;
    coin.SetLocalScale(coin.LocalScale() * scale);
    const float flightTime = G::O ? G::O->Settings->coinFlySpeed : 0.3f;
    float elapsed = 0;
    // Takes the coin off the list and destroys it if it still exists; after DestroyCoins the list
    // is already empty.
    const auto land = [&] {
        std::erase(activeCoins, flying);
        if (flying) flying->Destroy();
    };
    while (elapsed < flightTime) {
        if (!playerInside || isActive || !flying) {
            land();
            co_return;
        }
        elapsed += Time::Delta();
        // With a flight time of 0.3, an elapsed 0.15 puts the coin halfway; the clamp keeps a long
        // last frame from overshooting the label.
        flying->SetPosition(glm::mix(start, end, std::clamp(elapsed / flightTime, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    land();
    co_await NextFrame();
}

void PriceSign::SetLayerAllChildren(Object& root, int layer) {
    root.SetLayer(layer);
    for (Object* child : root.Children()) SetLayerAllChildren(*child, layer);
}

Object* PriceSign::RecursiveFindChild(Object& parent, const std::string& childName) {
    for (Object* child : parent.Children()) {
        if (child->Name() == childName) return child;
        if (Object* found = RecursiveFindChild(*child, childName)) return found;
    }
    return nullptr;
}

void PriceSign::DestroyCoins() {
    for (Ref<Object>& coin : activeCoins) {
        if (coin) coin->Destroy();
    }
    activeCoins.clear();
}

void PriceSign::ShowPrice() {
    if (price) price->text = std::to_string(static_cast<long>(std::nearbyint(realValue)));
    // With a full price of 200 and 50 left, the ring is filled to 0.75. A zero price skips the
    // division.
    if (ring && fullPrice > 0) ring->fillAmount = std::clamp(1 - realValue / fullPrice, 0.0f, 1.0f);
}

void PriceSign::SetFullPrice(int coins) { fullPrice = coins; }

int PriceSign::TickTake(float asked) const {
    const int money = G::O->PlayerData->money;
    // Rounded up so a fraction can still be paid off: 2.5 owed allows 3 coins. Asking 7.8 with 5
    // held and 12 owed takes 5.
    const float owed = std::ceil(std::max(realValue, 0.0f));
    const float taken = std::min({std::trunc(asked), static_cast<float>(money), owed});
    return std::max(0, static_cast<int>(taken));
}

void PriceSign::FindPriceLabel() {
    if (!priceValue) return;
    if (Text* label = priceValue->Get<Text>()) {
        price = *label;
        realValue = std::strtof(label->text.c_str(), nullptr);
    }
}

void PriceSign::PrepareSign() {
    const std::string coin = "SM_Prop_Money_Coin_01";
    coinPrefab = HasTemplate(coin) ? LoadTemplate(coin) : Template{};
    playerInside = false;
    FindPriceLabel();
    activeCoins.clear();
    if (Object* found = FindByTag("Player")) player = *found;
}
