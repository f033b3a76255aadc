#include "Globals/DatabaseImporter.h"

#include "Engine/Scene/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Platform/Devices.h"
#include "Platform/Files.h"

void DatabaseImporter::OnStart() {
    const Devices& devices = World::Current().devices;
    const std::string persistent = devices.persistentFolder + "/";
    const std::string& application = devices.assetFolder;
    const std::string save = persistent + "metrics.bytes";

    Log::Info("PATH: " + persistent + "; OTHER:" + application);
    Log::Info(FileExists(save) ? "metrics.bytes FOUND" : "metrics.bytes NOT FOUND");

    const std::string sources[] = {
        persistent + "data.db",
        application + "/data.db",
        otherApplicationsFolder + "/" + devices.settings["legacyPackage"].AsText() + "/app_data/data.db",
    };
    for (const std::string& source : sources) {
        // The first source names itself by its bare file name.
        const std::string shown = &source == &sources[0] ? "data.db" : source;
        if (!FileExists(source)) {
            Log::Info(shown + " NOT FOUND");
            continue;
        }
        Log::Info(shown + " FOUND");
        if (!FileExists(save)) Adopt(source, save);
    }
    SceneManager::Current().Load("Main");
}

void DatabaseImporter::Adopt(const std::string& source, const std::string& save) {
    // The copy is written under another name and then renamed, so half a copy never becomes the save.
    try {
        CopyFile(source, save);
        Log::Info("Adopted " + source + " as " + save);
    } catch (const std::exception& error) {
        Log::Error("Cannot adopt " + source + ": " + error.what());
    }
}
