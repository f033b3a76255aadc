#pragma once

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/System.h"
#include "Engine/Ui/PointerEvents.h"

// Hands the pointer to the interface. Each frame it reads the pointer's steps from `Input`, finds the
// top-most element under each press and tells the components that listen for it. A press goes to what lies
// on top at that moment; a drag that has begun keeps its target whatever opens over it.
class EventSystem : public System {
public:
    static EventSystem& Current();

    EventSystem() : System(Phase::Input) {}

    // Layout units that a press must move before it becomes a drag.
    float dragThreshold = 16;

    // The element that would take a press at that point, or null: the top-most raycast target of the
    // screen canvases there, leaving out what a group lets through, what a clip hides and what is inactive.
    Object* HitAt(Vec2 layoutPoint);
    // The object that the last press made current, such as a focused text field.
    Object* Selected() const { return selected ? selected.Get() : nullptr; }
    void Select(Object* object);
    bool IsDragging() const { return dragging; }

    void Update() override;

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Scroll(Vec2 position, float wheel);
    PointerEvent MakeEvent(Vec2 position) const;

    Ref<Object> downTarget;
    Ref<Object> clickTarget;
    Ref<Object> dragTarget;
    Ref<Object> selected;
    bool held = false;
    bool dragging = false;
    Vec2 pressPosition{0};
    Vec2 lastPosition{0};
    Vec2 delta{0};
};
