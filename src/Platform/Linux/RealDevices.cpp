/*
 * Fills in the `Devices` that the game sees with what this computer offers. The constructor first
 * checks the shipped files, then sets the folders, because the settings, the identifier, the
 * sounds and the reminders are all found through them. Clocks and links become small callbacks,
 * while the web, sound and reminder objects are owned here and lent to the base class as plain
 * pointers. The identifier is read back from the save folder, or made and stored there.
 */
#include "Platform/Linux/RealDevices.h"

#include <chrono>
#include <ctime>
#include <random>

#include <SDL.h>
#include <fmt/format.h>

#include "Platform/CurlTransport.h"
#include "Platform/FatalError.h"
#include "Platform/Files.h"
#include "Platform/Linux/DesktopNotifications.h"
#include "Platform/Linux/MixerAudio.h"
#include "Platform/OperatorSettings.h"

namespace {

// Without these the game cannot show a single screen.
constexpr const char* neededFiles[] = {"sprites.png", "design.db", "texts.db", "settings.json"};
constexpr const char* identifierFile = "installation";
constexpr int identifierDigits = 32;  // hexadecimal: 128 random bits

// Each draw gives 32 bits as eight digits, so four draws make exactly 32. Without the zero padding
// a draw of 0x1f would add two digits, and the total could miss the length that `IsIdentifier`
// demands.
std::string NewIdentifier() {
    std::random_device entropy;
    std::string identifier;
    while (identifier.size() < identifierDigits) identifier += fmt::format("{:08x}", entropy());
    return identifier;
}

bool IsIdentifier(const std::string& text) {
    return text.size() == identifierDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

RealDevices::RealDevices() : RealDevices(ShippedDataFolder(), UserDataFolder()) {}

RealDevices::RealDevices(std::string assets, std::string persistent, const char* soundDriver) {
    for (const char* name : neededFiles) {
        const std::string path = assets + "/" + name;
        if (!FileExists(path)) throw FatalError("The game's data is incomplete: " + path + " is missing");
    }
    assetFolder = std::move(assets);
    persistentFolder = std::move(persistent);
    settings = ReadOperatorSettings(assetFolder + "/settings.json");

    platform = RuntimePlatform::Linux;
    language = SystemLanguage();
    version = GAME_VERSION;
    packageId = "goldmaster";
    identifier = InstallationIdentifier(persistentFolder);

    unixTime = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    utcOffset = [](int64_t when) {
        const auto instant = static_cast<std::time_t>(when);
        std::tm local{};
        // Seconds east of UTC at that instant, summer time included: 3600 for one hour ahead. A
        // time that cannot be converted counts as UTC.
        return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    };
    vibrate = [] {};
    // The system's own handler opens it, and no shell reads the address.
    openLink = [](const std::string& url) { SDL_OpenURL(url.c_str()); };

    web = std::make_unique<CurlTransport>();
    http = web.get();
    sounds = std::make_unique<MixerAudio>(assetFolder + "/audio", soundDriver);
    audio = sounds.get();
    reminders = std::make_unique<DesktopNotifications>("Gold Master", assetFolder);
    notifications = reminders.get();
}

// Defined here because the header only declares the owned classes, and `unique_ptr` needs them
// complete to delete them.
RealDevices::~RealDevices() = default;

std::string InstallationIdentifier(const std::string& persistentFolder) {
    const std::string path = persistentFolder + "/" + identifierFile;
    if (FileExists(path)) {
        std::string kept = ReadFile(path);
        while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.pop_back();
        // A file that is cut short or altered is not accepted; a new identifier then replaces it.
        if (IsIdentifier(kept)) return kept;
    }
    std::string made = NewIdentifier();
    WriteFile(path, made + "\n");
    return made;
}

Language SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    Language found = Language::Unknown;
    // The list ends with an entry whose language is null. Languages that map to `Unknown` are
    // passed over in order of preference, and a null list leaves the result `Unknown`.
    for (const SDL_Locale* locale = locales; locale && locale->language && found == Language::Unknown;
         ++locale) {
        found = LanguageOfLocale(locale->language, locale->country ? locale->country : "");
    }
    SDL_free(locales);
    return found;
}
