#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/PointerEvents.h"

// A window onto a larger `content`, a child of its object, that the player drags or wheels along. It clips
// what lies outside, so put a raycast target on it to catch drags between the rows. Flicked, it glides
// on; pulled past an end, it springs back if elastic and stops there if not.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    struct Options {
        bool horizontal = false;
        bool vertical = true;
        bool elastic = true;
        bool inertia = true;
        float decelerationRate = 0.135f;  // of the glide's speed that is left after a second
        float wheelStep = 120;            // layout units for each notch of the wheel
    };

    ScrollView() : ScrollView(Options{}) {}
    explicit ScrollView(const Options& options) : options(options) {}

    Options options;
    Ref<Object> content;

    // Layout units that the content has moved from where it rests at the top left.
    Vec2 ScrollOffset() const;
    // From 0 at the top (or left) end to 1 at the other.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    Vec2 Velocity() const { return velocity; }

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // What would bring the content back within bounds from where it is, in the content's parent space.
    Vec2 OutOfBounds(Vec2 position) const;
    // How far the content can move from its top left resting place.
    Vec2 Travel() const;
    void MoveContent(Vec2 position);

    bool dragging = false;
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    Vec2 velocity{0};  // layout units a second
    Vec2 springVelocity{0};
};
