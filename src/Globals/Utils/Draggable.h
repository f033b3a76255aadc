#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/PointerEvents.h"

// An interface element that follows the pointer while it is dragged, drawn above its siblings. While it
// moves it lets the pointer through to what lies beneath, so that a drop there is heard.
class Draggable : public Component, public DragHandler {
public:
    CanvasGroup* canvasGroup = nullptr;  // of this object, found at creation; may be none

private:
    void OnCreate() override { canvasGroup = Get<CanvasGroup>(); }
    void OnBeginDrag(const PointerEvent& /*event*/) override {
        if (canvasGroup) canvasGroup->blocksRaycasts = false;
    }
    void OnDrag(const PointerEvent& event) override {
        Owner().SetPosition(Owner().Position() + Vec3(event.delta, 0));
        Owner().SetSiblingIndex(Owner().Parent() ? Owner().Parent()->ChildCount() - 1 : 0);
    }
    void OnEndDrag(const PointerEvent& /*event*/) override {
        if (canvasGroup) canvasGroup->blocksRaycasts = true;
    }
};
