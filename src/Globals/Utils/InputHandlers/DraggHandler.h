#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Event.h"
#include "Engine/Ui/PointerEvents.h"

namespace InputHandlers {

// Passes each step of a drag on its object to whatever the scene binds to `onDrag`: the press that may
// start one, its beginning, each movement and its end, which also clicks.
class DraggHandler : public Component, public PointerDownHandler, public DragHandler {
public:
    enum class DragPhase { Initialize = 0, Begin = 1, Drag = 2, End = 3 };
    using DragEvent = Event<const PointerEvent&, DragPhase>;
    static constexpr const char* menuPath = "Input Handlers/Drag Handler";

    bool disableHandler = false;  // swallows the drag, sound and all
    DragEvent onDrag;

private:
    void OnPointerDown(const PointerEvent& event) override { Tell(event, DragPhase::Initialize); }
    void OnBeginDrag(const PointerEvent& event) override { Tell(event, DragPhase::Begin); }
    void OnDrag(const PointerEvent& event) override { Tell(event, DragPhase::Drag); }
    void OnEndDrag(const PointerEvent& event) override;

    void Tell(const PointerEvent& event, DragPhase phase) {
        if (!disableHandler) onDrag.Raise(event, phase);
    }
};

}  // namespace InputHandlers
