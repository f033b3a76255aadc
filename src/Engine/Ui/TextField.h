#pragma once

#include <string>

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Ui/PointerEvents.h"
#include "Engine/Ui/Text.h"

// A line that the player types into, such as a name. A tap focuses it and turns on the system's text input;
// Enter, or a press elsewhere, ends the editing. The typed text shows as typed, tags and all.
class TextField : public Component, public SelectHandler {
public:
    Ref<Text> text;          // shows the value
    Ref<Text> placeholder;   // shown while the value is empty
    Ref<Object> caret;       // blinks after the last character while focused
    int characterLimit = 0;  // characters, not bytes; 0 for none

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& Value() const { return value; }
    // Cut to the limit. Raises no event.
    void SetValue(const std::string& newValue);
    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void Show();

    std::string value;
    bool focused = false;
    double focusedAt = 0;  // seconds of unscaled time, from which the caret blinks
};
