/*
 * Turns pointer input into calls on interface components. A press, a release or a turn of the
 * wheel finds the topmost graphic that takes hits and climbs from there to the nearest object that
 * listens. The press fixes the targets of the whole gesture, and Move and Release do nothing
 * without one. Targets are held as a Ref, since a handler may destroy the object it is called on.
 */
#include "Engine/Ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiLayout.h"

namespace {

template <class Interface>
bool Listens(const Object& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        return component->IsRunning() && dynamic_cast<Interface*>(component);
    });
}

// The object nearest above the hit, itself included, with a running component that listens.
template <class Interface>
Object* Nearest(Object* hit) {
    for (Object* object = hit; object; object = object->Parent()) {
        if (Listens<Interface>(*object)) return object;
    }
    return nullptr;
}

template <class Interface>
void Send(const Ref<Object>& target, const std::function<void(Interface&)>& call) {
    if (!target) return;
    // A copy, because a handler may add components to the object during the loop.
    const std::vector<Component*> components = target->Components();
    World& world = World::Current();
    for (Component* component : components) {
        auto* listener = dynamic_cast<Interface*>(component);
        if (!listener || !component->IsRunning()) continue;
        world.Guard(*component, [&] { call(*listener); });
        // The handler may have destroyed the object, and then its other components are not told.
        if (!target) return;
    }
}

}  // namespace

EventSystem& EventSystem::Current() { return World::Current().Get<EventSystem>(); }

Object* EventSystem::HitAt(Vec2 point) {
    // Objects may have moved since the last layout, so it is brought up to date before the test.
    World::Current().Get<UiLayout>().Update();
    std::vector<Canvas*> canvases = Canvas::Roots(Canvas::Mode::Screen);
    std::vector<CanvasItem> items;
    // Canvases come lowest first and items in drawing order, so walking both backwards meets the
    // topmost graphic first. One that does not take hits lets the search go on beneath it.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        (*canvas)->Refresh();
        items.clear();
        (*canvas)->Collect(items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const Graphic& graphic = *item->graphic;
            if (!graphic.raycastTarget || !item->blocksRaycasts || item->alpha <= 0) continue;
            if (!item->clip.Contains(point)) continue;
            // The clip is tested at the pointer's position, but the shape in the graphic's own
            // space, so the object's scale and rotation count.
            const Vec3 local = graphic.Owner().ToLocal(Vec3(point, 0));
            if (graphic.Hits(Vec2(local))) return &graphic.Owner();
        }
    }
    return nullptr;
}

void EventSystem::Select(Object* object) {
    if (object == Selected()) return;
    // Kept aside because `selected` changes before the handlers run, so that they already see the
    // new selection. Null deselects, as when a press finds nothing selectable.
    const Ref<Object> previous = selected;
    selected = object;
    Send<SelectHandler>(previous, [](SelectHandler& handler) { handler.OnDeselect(); });
    Send<SelectHandler>(selected, [](SelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::Update() {
    const Screen& screen = Screen::Current();
    // Steps are taken in order, so a press and its release within one frame both count.
    for (const PointerInput& step : Input::Current().Frame().pointer) {
        const Vec2 position = screen.FromPixels({step.x, step.y});
        switch (step.phase) {
            case PointerInput::Phase::Down: Press(position); break;
            case PointerInput::Phase::Move: Move(position); break;
            case PointerInput::Phase::Up: Release(position); break;
            case PointerInput::Phase::Wheel: Scroll(position, step.wheel); break;
        }
    }
}

PointerEvent EventSystem::MakeEvent(Vec2 position) const {
    return {.position = position,
            .delta = delta,
            .pressPosition = pressPosition,
            .pressed = downTarget ? downTarget.Get() : nullptr};
}

void EventSystem::Press(Vec2 position) {
    if (held) Release(lastPosition);  // the release of the last press was lost
    held = true;
    dragging = false;
    pressPosition = lastPosition = position;
    delta = Vec2(0);
    Object* hit = HitAt(position);
    downTarget = Nearest<PointerDownHandler>(hit);
    // An object that listens only for the release still becomes the target; it gets no call now,
    // but OnPointerUp later.
    if (!downTarget) downTarget = Nearest<PointerUpHandler>(hit);
    clickTarget = Nearest<PointerClickHandler>(hit);
    dragTarget = Nearest<DragHandler>(hit);
    Select(Nearest<SelectHandler>(hit));
    // Made after Select, whose handlers may have destroyed the target that the event names.
    const PointerEvent event = MakeEvent(position);
    Send<PointerDownHandler>(downTarget, [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::Move(Vec2 position) {
    if (!held) return;
    delta = position - lastPosition;
    lastPosition = position;
    // Measured from the press and not from the last step, so many small moves add up to a drag.
    if (!dragging && dragTarget && glm::length(position - pressPosition) >= dragThreshold) {
        dragging = true;
        // Whatever took the press, other than what is dragged, lets go and will not be clicked.
        if (downTarget && downTarget != dragTarget) {
            // Made while `downTarget` is still set, so this event names the pressed object. The
            // one for OnBeginDrag is made afresh below and no longer does.
            const PointerEvent event = MakeEvent(position);
            Send<PointerUpHandler>(downTarget,
                                   [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
            downTarget = nullptr;
        }
        if (clickTarget != dragTarget) clickTarget = nullptr;
        const PointerEvent begin = MakeEvent(position);
        Send<DragHandler>(dragTarget, [&](DragHandler& handler) { handler.OnBeginDrag(begin); });
    }
    // The move that starts a drag sends OnBeginDrag and then OnDrag, both at the same position.
    if (dragging) {
        const PointerEvent event = MakeEvent(position);
        Send<DragHandler>(dragTarget, [&](DragHandler& handler) { handler.OnDrag(event); });
    }
}

void EventSystem::Release(Vec2 position) {
    if (!held) return;
    delta = position - lastPosition;
    lastPosition = position;
    held = false;
    const PointerEvent event = MakeEvent(position);
    Send<PointerUpHandler>(downTarget, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
    // Tested after OnPointerUp, which may have changed what lies under the pointer.
    Object* hit = HitAt(position);
    // Compares listeners, not graphics: pressing a button's label and letting go on its icon is
    // still a click, as both climb to the button. A gesture that became a drag never clicks.
    if (clickTarget && !dragging && Nearest<PointerClickHandler>(hit) == clickTarget.Get()) {
        Send<PointerClickHandler>(clickTarget,
                                  [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
    }
    if (dragging) {
        Send<DragHandler>(dragTarget, [&](DragHandler& handler) { handler.OnEndDrag(event); });
        // The drop goes to what was hit under the pointer, so a dragged graphic that takes hits
        // there is itself where the search starts.
        Send<DropHandler>(Ref<Object>(Nearest<DropHandler>(hit)),
                          [&](DropHandler& handler) { handler.OnDrop(event); });
    }
    dragging = false;
    downTarget = clickTarget = dragTarget = nullptr;
}

void EventSystem::Scroll(Vec2 position, float wheel) {
    PointerEvent event = MakeEvent(position);
    event.wheel = wheel;
    // Goes by what is under the pointer now, whether or not a press is held.
    Send<ScrollHandler>(Ref<Object>(Nearest<ScrollHandler>(HitAt(position))),
                        [&](ScrollHandler& handler) { handler.OnScroll(event); });
}
