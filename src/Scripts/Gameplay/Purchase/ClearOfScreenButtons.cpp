#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"

Rect ClearOfScreenButtons::Shown(const Object& label, const Camera& camera) {
    // Facing the camera, its width lies along the camera's right and its height along its up.
    const Vec3 centre = label.Position();
    const Vec2 half = label.Rectangle() ? label.Rectangle()->Size() * 0.5f : Vec2(0);
    const Vec2 left = camera.WorldToScreen(centre - camera.Owner().Right() * half.x);
    const Vec2 right = camera.WorldToScreen(centre + camera.Owner().Right() * half.x);
    const Vec2 low = camera.WorldToScreen(centre - camera.Owner().Up() * half.y);
    const Vec2 high = camera.WorldToScreen(centre + camera.Owner().Up() * half.y);
    return {{left.x, low.y}, {right.x, high.y}};
}

Rect ClearOfScreenButtons::Covered(const Object& button) {
    Rect area = button.Rectangle() ? button.Rectangle()->WorldRect() : Rect{};
    for (const Object* part : button.Children()) {
        if (!part->IsActive() || !part->Rectangle()) continue;
        const Rect box = part->Rectangle()->WorldRect();
        area = {glm::min(area.min, box.min), glm::max(area.max, box.max)};
    }
    return area;
}

void ClearOfScreenButtons::OnStart() { rest = Owner().LocalPosition(); }

Vec3 ClearOfScreenButtons::Home() const {
    const Object* parent = Owner().Parent();
    return parent ? parent->ToWorld(rest) : rest;
}

void ClearOfScreenButtons::OnFrame() {
    Owner().SetLocalPosition(rest);
    const Camera* camera = Camera::Main();
    if (!camera || !Owner().Rectangle()) return;
    const Rect shown = Shown(Owner(), *camera);
    if (shown.Width() <= 0) return;

    const float perUnit = shown.Width() / Owner().Rectangle()->Size().x;  // layout units a world unit
    // Down toward the plate that it names first, so that the label stays over its own sign; to the left,
    // across the office, only where going down would take it past the plate.
    const float down = ClearingSlide(shown, {0, -1});
    const Object* plate = Owner().Parent();
    const float aboveThePlate = plate ? shown.Center().y - camera->WorldToScreen(plate->Position()).y : 0;
    if (down > 0 && down <= aboveThePlate) {
        Owner().SetPosition(Owner().Position() - camera->Owner().Up() * (down / perUnit));
        return;
    }
    const float left = ClearingSlide(shown, {-1, 0});
    if (left > 0) Owner().SetPosition(Owner().Position() - camera->Owner().Right() * (left / perUnit));
}

float ClearOfScreenButtons::ClearingSlide(Rect shown, Vec2 direction) const {
    // Sliding clear of one button may bring it under its neighbour in the row or the column.
    float slide = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Object* button : FindAllByTag(buttonTag)) {
            const Rect area = Covered(*button).Grown(gap);
            if (shown.min.y >= area.max.y || shown.max.y <= area.min.y) continue;
            if (shown.min.x >= area.max.x || shown.max.x <= area.min.x) continue;
            const float step = glm::dot(shown.max - area.min, -direction);
            shown.min += direction * step;
            shown.max += direction * step;
            slide += step;
            moved = true;
        }
    }
    return slide;
}
