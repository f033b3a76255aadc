/*
 * Builds the settings window's texts and links from the device's settings, the current language
 * and the player's data. The buttons' links all pass through OpenLink, which other windows can
 * call too because it is static.
 */
#include "Scripts/GUI/Settings/SettingsController.h"

#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Globals/Global.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Platform/Devices.h"
#include "Scripts/PlayerData.h"

std::string SettingsController::Website() { return World::Current().devices.settings["website"].AsText(); }

std::string SettingsController::SupportMail() {
    return World::Current().devices.settings["supportMail"].AsText();
}

void SettingsController::OpenLink(const std::string& url) {
    // Without an opener on the device the link is dropped silently.
    if (const auto& open = World::Current().devices.openLink) open(url);
}

void SettingsController::UpdateVersionInfo() {
    if (!versionInfo) return;
    versionInfo->text = "ver. " + World::Current().devices.version + " / " +
                        LanguageName(G::O->L10n->lang()) +
                        "; user ID: " + std::to_string(G::O->PlayerData->id);
}

// The count is never set back here, so only the second press loads the scene; a third or later one
// does nothing.
void SettingsController::AccountDelete() {
    ++accountDeleteClicks;
    if (accountDeleteClicks == 1) {
        // The button now asks whether the player means it.
        if (accountDeleteText) accountDeleteText->text += "?";
    } else if (accountDeleteClicks == 2) {
        G::O->SceneLoader->Load("Rebirth");
    }
}

void SettingsController::GoToWebsite() { OpenLink(Website()); }

void SettingsController::Support() { OpenLink("mailto:" + SupportMail()); }

void SettingsController::PrivacyPolicy() {
    const bool russian = G::O->L10n->lang() == Language::Russian;
    // The page name is appended as it is, so the web site setting has to end in a slash.
    OpenLink(Website() + (russian ? "политика-конфиденциальности/" : "privacy-policy/"));
}
