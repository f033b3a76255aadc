/*
 * Turns vibration off at start on Linux, Windows and macOS, whatever was set; other platforms keep
 * their value.
 */
#include "Globals/Variables.h"

#include "Engine/Scene/World.h"
#include "Platform/Devices.h"

void Variables::OnStart() {
    const RuntimePlatform platform = World::Current().devices.platform;
    if (platform == RuntimePlatform::Linux || platform == RuntimePlatform::Windows ||
        platform == RuntimePlatform::MacOS) {
        vibrationEnabled = false;
    }
}
