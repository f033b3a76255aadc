#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class ToggleSwitch;

// Turns one saved on and off setting, "sound" or "music", on or off, and has the sound manager follow it at
// once. The switch it drives shows the saved value, and only the saved value.
class SwitcherController : public MegaBehavior {
public:
    std::string settingName;  // the saved variable: "sound" or "music"
    int settingValue = 0;     // 1 on, anything else off
    Ref<ToggleSwitch> toggle;

    // Flips the setting; the switch's tap.
    void UpdateState();

private:
    void OnStart() override;
    void Show();
};
