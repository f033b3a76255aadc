#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Event.h"
#include "Engine/Ui/PointerEvents.h"

namespace InputHandlers {

// Passes the clicks on its object to whatever the scene binds to `onClick`.
class ClickHandler : public Component, public PointerClickHandler {
public:
    using ClickEvent = Event<const PointerEvent&>;
    static constexpr const char* menuPath = "Input Handlers/Click Handler";

    bool disableHandler = false;  // swallows the clicks
    ClickEvent onClick;

private:
    void OnPointerClick(const PointerEvent& event) override {
        if (!disableHandler) onClick.Raise(event);
    }
};

}  // namespace InputHandlers
