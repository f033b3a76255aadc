/*
 * Set alone stores the state and redraws it; a tap runs Set first, so listeners hear of a switch
 * already redrawn.
 */
#include "Scripts/GUI/Kit/ToggleSwitch.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Image.h"

void ToggleSwitch::Set(bool value) {
    on = value;
    if (track) track->color = on ? onColor : offColor;
    if (knob) knob->Rectangle()->SetAnchoredPosition({on ? travel : -travel, 0});
}

void ToggleSwitch::OnPointerClick(const PointerEvent&) {
    Set(!on);
    onChanged.Raise(on);
}
