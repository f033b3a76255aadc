#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

// Where a rectangle lies in its parent's, in layout units, +Y up.
struct Placement {
    Vec2 anchorMin{0.5f};  // fractions of the parent's rectangle
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};  // the fraction of its own rectangle that it turns and scales about
    Vec2 position{0};  // of the pivot, from the anchors
    Vec2 size{100};    // added to the span of the anchors

    bool operator==(const Placement&) const = default;
};

// Makes its object an interface element: a rectangle anchored in its parent's. The object's local position
// is that of the pivot, and setting either one moves the other.
class RectTransform final : public Component {
public:
    using Options = Placement;

    explicit RectTransform(const Placement& placement = {}) : placement(placement) {}

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);
    Vec2 AnchoredPosition() const { return placement.position; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 SizeDelta() const { return placement.size; }
    void SetSizeDelta(Vec2 value);

    // Round the pivot, in the object's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // The upright bounds of the rectangle in the world, which for the screen's canvas is the screen.
    Rect WorldRect() const;
    // The point of the parent's space from which `AnchoredPosition` counts.
    Vec2 AnchorPoint() const;

private:
    void OnAttach() override;
    Rect Anchors() const;

    Placement placement;
    mutable Rect rect;
};
