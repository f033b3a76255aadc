#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Json.h"
#include "Platform/Language.h"

class AdsSdk;
class AudioOutput;
class HttpTransport;
class Notifications;

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS };

// Everything outside the game, handed to the world when it is made. `RealDevices` fills it from the system;
// tests fill it with their own.
struct Devices {
    std::string assetFolder;       // shipped and read only
    std::string persistentFolder;  // the save lives here
    Json settings;                 // the operator's values, from settings.json

    RuntimePlatform platform = RuntimePlatform::Linux;
    Language language = Language::English;
    std::string version;     // of the application
    std::string packageId;   // of the application
    std::string identifier;  // of this installation
    int refreshRate = 60;    // of the screen, in hertz

    std::function<int64_t()> unixTime;               // seconds, UTC
    std::function<int(int64_t unixTime)> utcOffset;  // seconds that local time is ahead at that instant
    std::function<void()> vibrate;
    std::function<void(const std::string& url)> openLink;

    AudioOutput* audio = nullptr;
    HttpTransport* http = nullptr;
    Notifications* notifications = nullptr;
    AdsSdk* ads = nullptr;  // null: no advertising network, so the game shows its house adverts

    // The game's wishes, which the window follows from the next frame on.
    bool textInput = false;
    int targetFrameRate = 60;  // 0 or less: that of the screen
    bool vSync = true;
};
