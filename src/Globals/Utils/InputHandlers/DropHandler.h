#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Event.h"
#include "Engine/Ui/PointerEvents.h"

namespace InputHandlers {

// Passes what is dropped on its object to whatever the scene binds to `onDrop`.
class DropHandler : public Component, public ::DropHandler {
public:
    using DropEvent = Event<const PointerEvent&>;
    static constexpr const char* menuPath = "Input Handlers/Drop Handler";

    bool disableHandler = false;  // swallows the drops
    DropEvent onDrop;

private:
    void OnDrop(const PointerEvent& event) override {
        if (!disableHandler) onDrop.Raise(event);
    }
};

}  // namespace InputHandlers
