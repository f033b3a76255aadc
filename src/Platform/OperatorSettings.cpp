#include "Platform/OperatorSettings.h"

#include "Platform/FatalError.h"
#include "Platform/Files.h"

Json ReadOperatorSettings(const std::string& path) {
    const Json settings = Json::Parse(ReadFile(path));
    if (!settings.IsObject()) throw FatalError("Cannot read " + path + ": it is not a JSON object");
    for (const auto& [key, value] : settings.Members()) {
        if (!value.IsText()) throw FatalError("Cannot read " + path + ": \"" + key + "\" is not a text");
    }
    return settings;
}
