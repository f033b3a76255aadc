/*
 * Parses a whole file as JSON and passes it on only when it is an object of texts, so a caller
 * need not check any member's kind again.
 */
#include "Platform/OperatorSettings.h"

#include <fmt/format.h>

#include "Platform/FatalError.h"
#include "Platform/Files.h"

Json ReadOperatorSettings(const std::string& path) {
    Json settings = Json::Parse(ReadFile(path));
    if (!settings.IsObject()) throw FatalError("Cannot read " + path + ": it is not a JSON object");
    for (const auto& [key, value] : settings.Members()) {
        if (!value.IsText()) throw FatalError(fmt::format("Cannot read {}: \"{}\" is not a text", path, key));
    }
    return settings;
}
