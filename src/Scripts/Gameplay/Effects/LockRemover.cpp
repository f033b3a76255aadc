/*
 * Writes the settings once, at creation, so it does not follow a later change of refreshRate.
 */
#include "Scripts/Gameplay/Effects/LockRemover.h"

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Platform/Devices.h"

void LockRemover::OnCreate() {
    Devices& devices = World::Current().devices;
    devices.vSync = false;
    devices.targetFrameRate = devices.refreshRate;
    Log::Info("SETTINGS APPLIED");
}
