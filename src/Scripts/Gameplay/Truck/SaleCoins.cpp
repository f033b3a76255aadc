#include "Scripts/Gameplay/Truck/SaleCoins.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace {

// The money bar, as the label of the balance marks it.
Object* MoneyBar() {
    Object* label = FindByTag("MoneyBarText");
    return label ? label->Parent() : nullptr;
}

// The screen canvas that holds an element.
Object* ScreenOf(Object& element) {
    Object* screen = nullptr;
    for (Object* up = &element; up; up = up->Parent()) {
        if (up->Get<Canvas>()) screen = up;
    }
    return screen;
}

}  // namespace

void SaleCoins::Toss(Vec3 from) {
    for (int coin = 0; coin < coinsPerSale; ++coin) {
        // Spread the arcs a little to either side, so that the coins read as several.
        const float sideways = (static_cast<float>(coin) - static_cast<float>(coinsPerSale - 1) / 2) * 60;
        Run(Fly(from, static_cast<float>(coin) * spacing, sideways));
    }
}

Routine SaleCoins::Fly(Vec3 from, float delay, float sideways) {
    if (delay > 0) co_await Seconds(delay);
    Object* bar = MoneyBar();
    Camera* camera = Camera::Main();
    Object* screen = bar ? ScreenOf(*bar) : nullptr;
    if (!bar || !camera || !screen || !bar->Rectangle()) co_return;
    const Rect target = bar->Rectangle()->WorldRect();
    // The bar's coin icon sits at its left end.
    const Vec2 end{target.min.x + target.Size().y / 2, (target.min.y + target.max.y) / 2};
    const Vec2 start = camera->WorldToScreen(from);
    const Vec2 bend = (start + end) / 2.0f + Vec2(sideways, rise);
    Object& coin = screen->AddChild("SaleCoin");
    coin.Add<RectTransform>(
        Placement{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = start, .size = Vec2(coinSize)});
    coin.Add<Image>(Image::Options{.sprite = coinSprite, .preserveAspect = true, .raycastTarget = false});
    const Ref<Object> flying = coin;
    for (float elapsed = 0; elapsed < flightTime && flying; elapsed += Time::Delta()) {
        const float t = elapsed / flightTime;
        const float u = 1 - t;
        flying->Rectangle()->SetAnchoredPosition(u * u * start + 2 * u * t * bend + t * t * end);
        flying->SetLocalScale(Vec3(1 - 0.35f * t));
        co_await NextFrame();
    }
    if (flying) flying->Destroy();
}
