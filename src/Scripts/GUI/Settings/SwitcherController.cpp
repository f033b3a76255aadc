/*
 * Reads a saved setting at start, shows it on the toggle, and on each tap flips it, saves it,
 * redraws and then informs the audio manager.
 */
#include "Scripts/GUI/Settings/SwitcherController.h"

#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/GUI/Kit/ToggleSwitch.h"

void SwitcherController::OnStart() {
    settingValue = static_cast<int>(G::O->Metrics->GetVariable(settingName).number);
    Show();
}

void SwitcherController::Show() {
    if (toggle) toggle->Set(settingValue == 1);
}

void SwitcherController::UpdateState() {
    // Any value other than 1 counts as off, so a tap on a stored 0 or 2 saves 1.
    settingValue = settingValue == 1 ? 0 : 1;
    G::O->Metrics->SetVariable(settingName, settingValue);
    Show();
    SimpleAudioManager* audio = G::O->SimpleAudioManager.Get();
    if (!audio) return;
    audio->UpdateSoundState();
    if (settingName != "music") return;
    if (settingValue == 1)
        audio->StartMusic();
    else
        audio->StopMusic();
}
