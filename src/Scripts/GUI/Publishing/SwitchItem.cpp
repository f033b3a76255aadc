/*
 * Turns the zoom animation's "Reveal" cue into the result on the icon, and then tells the
 * publishing window, whose BugRevealed moves the check on to the next bug.
 */
#include "Scripts/GUI/Publishing/SwitchItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Image.h"
#include "Scripts/GUI/Publishing/PublishingController.h"

void SwitchItem::OnCreate() {
    if (auto* animator = Get<Animator>()) {
        animator->onEvent.Listen(*this, [this](const std::string& cue) {
            if (cue == "Reveal") Reveal();
        });
    }
}

void SwitchItem::Reveal() {
    if (checkIcon) checkIcon->SetActive(isFixed);
    if (auto* image = Get<Image>()) image->sprite = isFixed ? itemInactive : itemActive;
    if (publishingController) publishingController->BugRevealed(isFixed);
}
