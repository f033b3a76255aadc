#pragma once

#include "Engine/Scene/Ref.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Text;

// The settings: a version line, the sound and music switches, the maker's web site, the privacy policy and
// the support mail, and the progress reset, which asks once before it wipes the studio.
class SettingsController : public PopupController {
public:
    Ref<Text> accountDeleteText;  // the reset button's words
    Ref<Text> versionInfo;
    int accountDeleteClicks = 0;  // presses of the reset in this window

    void AccountDelete();
    void GoToWebsite();
    void Support();
    void PrivacyPolicy();
    void UpdateVersionInfo();

    // The game's web site and support address, from the operator's settings.
    static std::string Website();
    static std::string SupportMail();
    // Hands a link to the device, which opens it outside the game.
    static void OpenLink(const std::string& url);

private:
    void OnStart() override { UpdateVersionInfo(); }
};
