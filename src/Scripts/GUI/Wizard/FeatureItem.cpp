/*
 * Paints a row by its state and sends a click to the wizard: an open row makes the choice that
 * fits its type, a locked one asks for the reason.
 */
#include "Scripts/GUI/Wizard/FeatureItem.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"

void FeatureItem::Paint(bool chosen, bool locked, bool outlined) {
    // Locked is tested first, so a row both chosen and locked is red.
    if (blockBack) blockBack->color = locked ? colorRed : chosen ? colorGreen : colorGray;
    if (!text) return;
    text->color = locked ? textRed : chosen ? textGreen : textGray;
    text->outlineWidth = outlined ? outlineText : noOutlineText;
}

void FeatureItem::onClick() {
    NewGameCreationController& wizard = *newGameCreationController;
    if (!isLocked) {
        switch (type) {
            case ItemType::Theme: wizard.ChooseTheme(ID); return;
            case ItemType::Genre: wizard.ChooseGenre(ID); return;
            case ItemType::Feature: wizard.ToggleFeature(ID); return;
        }
        return;
    }
    // Only the first reason that applies is given: a blocking feature, then money, then the
    // missing worker. With none of them set, the click does nothing.
    if (LockedKind != 0) {
        wizard.LockedKind(LockedKind);
    } else if (moneyLocked) {
        wizard.LockedKindMoney(0);
    } else if (ExtraID != 0) {
        wizard.WorkerMissing(ID, ExtraID, static_cast<int>(type));
    }
}
