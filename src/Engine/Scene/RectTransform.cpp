/*
 * Turns a placement into rectangles by resolving its anchors against the parent's rectangle. The
 * local rectangle is cached under the owner's rectStale flag, which Object::Invalidate sets for
 * the subtree.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Math/Bounds.h"

void RectTransform::OnAttach() {
    Owner().rectangle = this;
    // Invalidate stops early only if both flags are stale, so clearing one is enough to get past
    // that test.
    Owner().rectStale = false;  // so that children which came before the rectangle hear of it
    Owner().Invalidate();
}

void RectTransform::SetPlacement(const Placement& value) {
    if (value == placement) return;
    placement = value;
    Owner().Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Placement moved = placement;
    moved.position = value;
    SetPlacement(moved);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Placement resized = placement;
    resized.size = value;
    SetPlacement(resized);
}

Rect RectTransform::Anchors() const {
    const Object* parent = Owner().Parent();
    const Rect outer = parent && parent->Rectangle() ? parent->Rectangle()->LocalRect() : Rect{};
    return {outer.At(placement.anchorMin), outer.At(placement.anchorMax)};
}

Vec2 RectTransform::AnchorPoint() const { return Anchors().At(placement.pivot); }

Rect RectTransform::LocalRect() const {
    if (Owner().rectStale) {
        const Vec2 size = Anchors().Size() + placement.size;
        // The pivot is the origin. An anchor span of 200 with a size of -20 and a pivot of 0.25
        // runs from -45 to 135.
        rect = {-size * placement.pivot, size * (1.0f - placement.pivot)};
        Owner().rectStale = false;
    }
    return rect;
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Bounds bounds = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Owner().WorldMatrix());
    return {Vec2(bounds.min), Vec2(bounds.max)};
}
