#pragma once

#include <vector>

#include "Platform/Devices.h"
#include "devices/OfflineHttp.h"
#include "devices/RecordedAudio.h"
#include "devices/RecordedNotifications.h"
#include "devices/ScriptedAds.h"
#include "devices/TemporaryFolder.h"

// The outside as a test sets and watches it: the shipped data, a save folder of its own, a clock that
// moves only when told to, and no network. Set `ads` to null to meet the house adverts.
struct TestDevices : Devices {
    TestDevices();

    TemporaryFolder folder;
    double clock = 1'700'000'000;  // Unix seconds
    int timeZone = 0;              // seconds ahead of UTC
    int vibrations = 0;
    std::vector<std::string> openedLinks;
    RecordedAudio sounds;
    RecordedNotifications reminders;
    ScriptedAds adverts;
    OfflineHttp web;
};
