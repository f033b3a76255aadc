/*
 * Points the device hooks at members of the same object, so a test sets `clock` or `timeZone` and
 * reads back `vibrations` or `openedLinks`. The closures hold `this`, so the object must stay
 * where it was made.
 */
#include "devices/TestDevices.h"

#include "Platform/Files.h"
#include "Platform/OperatorSettings.h"

TestDevices::TestDevices() {
    assetFolder = ShippedDataFolder();
    persistentFolder = folder.Path();
    settings = ReadOperatorSettings(assetFolder + "/settings.json");
    version = "1.0.0";
    packageId = "goldmaster";
    identifier = "test-device";
    unixTime = [this] { return static_cast<int64_t>(clock); };
    utcOffset = [this](int64_t) { return timeZone; };
    vibrate = [this] { ++vibrations; };
    openLink = [this](const std::string& url) { openedLinks.push_back(url); };
    audio = &sounds;
    http = &web;
    notifications = &reminders;
    ads = &adverts;
}
