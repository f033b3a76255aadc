/*
 * Shows an icon and a count as a label. Creation hides all icons and writes 0/0, so SetIcon must
 * come after it to have an effect.
 */
#include "Scripts/Gameplay/Supply/TooltipController.h"

#include "Engine/Ui/Text.h"

void TooltipController::OnCreate() {
    for (const Ref<Object>& icon : icons) {
        if (icon) icon->SetActive(false);
    }
    SetValue("0/0");
}

void TooltipController::SetIcon(const std::string& name) {
    for (const Ref<Object>& icon : icons) {
        if (icon && icon->Name() == name) icon->SetActive(true);
    }
}

void TooltipController::SetValue(const std::string& val) {
    if (value) value->text = val;
}
