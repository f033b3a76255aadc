/*
 * Edits a line of text from the typed characters and pressed keys of each frame while the field is
 * focused. Focus and EndEdit go through the event system's selection, OnSelect and OnDeselect
 * switch the focused state and the device's text input, and OnFrame edits only in between. Show
 * copies value and focus into the label, placeholder and caret, so it has to run after either
 * changes.
 */
#include "Engine/Ui/TextField.h"

#include <cmath>

#include "Engine/Scene/Input.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Glyphs.h"
#include "Engine/Ui/Utf8.h"
#include "Platform/Devices.h"

namespace {

std::string Limited(const std::string& text, int limit) {
    if (limit <= 0) return text;
    std::u32string characters = DecodeUtf8(text);
    if (characters.size() > static_cast<size_t>(limit)) characters.resize(limit);
    return EncodeUtf8(characters);
}

}  // namespace

void TextField::OnCreate() { Show(); }

void TextField::SetValue(const std::string& newValue) {
    value = Limited(newValue, characterLimit);
    Show();
}

void TextField::Focus() { EventSystem::Current().Select(&Owner()); }

void TextField::EndEdit() {
    // A field can still be focused when the selection is no longer its own; it then ends the
    // editing itself.
    if (EventSystem::Current().Selected() == &Owner())
        EventSystem::Current().Select(nullptr);
    else if (focused)
        OnDeselect();
}

void TextField::OnSelect() {
    focused = true;
    focusedAt = Time::UnscaledNow();
    World::Current().devices.textInput = true;
    Show();
}

void TextField::OnDeselect() {
    if (!focused) return;
    // Cleared before the event goes out, so that a listener that calls EndEdit again comes back at
    // the check above and the event is raised once per edit.
    focused = false;
    World::Current().devices.textInput = false;
    Show();
    onEndEdit.Raise(value);
}

void TextField::OnDisable() { EndEdit(); }

void TextField::OnFrame() {
    if (!focused) return;
    const InputFrame& frame = Input::Current().Frame();
    const std::string before = value;
    for (const char32_t character : DecodeUtf8(frame.typedText)) {
        if (character < U' ' || character == U'\x7F') continue;  // controls come as keys
        // A letter that the font cannot draw would show as a gap in the name for good.
        if (text && !Glyphs::Current().Has(text->weight, character)) continue;
        if (characterLimit > 0 && DecodeUtf8(value).size() >= static_cast<size_t>(characterLimit)) break;
        value += EncodeUtf8(std::u32string(1, character));
    }
    bool ended = false;
    // Keys come after the typed text: a Backspace in the same frame removes the letter just typed,
    // which leaves the value as it was and raises no event.
    for (const Key key : frame.pressedKeys) {
        if (key == Key::Backspace) PopUtf8(value);
        if (key == Key::Enter) ended = true;
    }
    if (value != before) {
        focusedAt = Time::UnscaledNow();  // the caret stays lit while typing
        Show();
        onValueChanged.Raise(value);
    }
    if (ended) return EndEdit();
    if (caret) {
        // Half a second lit, half a second dark.
        const bool lit = std::fmod(Time::UnscaledNow() - focusedAt, 1.0) < 0.5;
        if (caret->IsActiveSelf() != lit) caret->SetActive(lit);
        if (lit && text) {
            const Vec3 end = text->Owner().ToWorld(Vec3(text->EndPosition(), 0));
            const float height = text->EndLineHeight();
            caret->SetPosition(end + Vec3(4, height * 0.3f, 0));
        }
    }
}

void TextField::Show() {
    if (text) {
        text->richText = false;
        text->text = value;
    }
    if (placeholder) placeholder->Owner().SetActive(value.empty() && !focused);
    if (caret && !focused) caret->SetActive(false);
}
