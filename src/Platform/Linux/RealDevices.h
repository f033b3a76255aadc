#pragma once

#include <memory>
#include <string>

#include "Platform/Devices.h"

class CurlTransport;
class DesktopNotifications;
class MixerAudio;

// The outside as this computer gives it: the data beside the program, a save folder in the user's data
// folder, the system's language and clocks, the web, the desktop's reminders and the sound card if there is
// one. A desktop has no motor to vibrate and no advertising network.
class RealDevices : public Devices {
public:
    // Throws a `FatalError` that names the file when the shipped data is incomplete or its settings are
    // malformed.
    RealDevices();
    // With other folders, as the tests use it. Null leaves the choice of the sound driver to the system.
    RealDevices(std::string assets, std::string persistent, const char* soundDriver = nullptr);
    ~RealDevices();

    MixerAudio& Sounds() { return *sounds; }

private:
    std::unique_ptr<CurlTransport> web;
    std::unique_ptr<MixerAudio> sounds;
    std::unique_ptr<DesktopNotifications> reminders;
};

// The random identifier of this installation, kept in the folder; made at the first call.
std::string InstallationIdentifier(const std::string& persistentFolder);
// The first of the user's preferred languages that the system names.
Language SystemLanguage();
