/*
 * Writes the text for a label's key into the label, doing nothing without a key, label or manager;
 * only `LocalizationManagerException` is caught, and other exceptions pass through.
 */
#include "Globals/l10n/Localizator.h"

#include "Engine/Scene/Log.h"
#include "Engine/Ui/Text.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"

void Localizator::Localize() {
    Text* label = textMesh();
    if (genericTextID.empty() || !label || !G::O || !G::O->L10n) return;
    try {
        label->text = G::O->L10n->GetText(genericTextID);
    } catch (const LocalizationManagerException&) {
        Log::Warning("Localizator of '" + Owner().Name() + "': No localized text for key '" + genericTextID +
                     "'");
    }
}
