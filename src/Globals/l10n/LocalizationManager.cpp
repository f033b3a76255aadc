/*
 * Chooses the language in `OnCreate`, which must run before any lookup because it also finds the
 * data manager. Lookups by key or row id try their cache first; a miss reads the row, takes the
 * column named after the chosen language and stores the text. A failed lookup stores no text, so
 * the next call tries again.
 */
#include "Globals/l10n/LocalizationManager.h"

#include <algorithm>

#include "Engine/Scene/World.h"
#include "Platform/Devices.h"
#include "Platform/Json.h"

void LocalizationManager::OnCreate() {
    dataManager = Get<DataManager>();
    localeText.clear();
    genericKeyText.clear();
    syslang = World::Current().devices.language;
    systemLanguage = LanguageName(syslang);
    if (useDefaultLanguage) {
        loclang = defaultLanguage;
    } else {
        loclang = syslang;
        const auto substitute =
            std::ranges::find(invalidLanguages, loclang, &LangSubstitute::invalidLanguage);
        // The substitute is not substituted again, but it must still be supported: if Ukrainian
        // maps to Russian and Russian is not listed, the default is used. An empty supported list
        // therefore always ends at the default.
        if (substitute != invalidLanguages.end()) loclang = substitute->validLanguage;
        if (std::ranges::count(supportedLanguages, loclang) == 0) loclang = defaultLanguage;
    }
    localizationLanguage = LanguageName(loclang);
}

DataManager& LocalizationManager::Data() {
    if (!dataManager) throw LocalizationManagerException("No data manager beside the localization manager!");
    return *dataManager;
}

std::string LocalizationManager::TextOf(const RecordType& type, const DataType& row) const {
    const RecordType::Field* column = type.FieldNamed(LanguageName(loclang));
    if (!column) {
        throw LocalizationManagerException(
            fmt::format("No localization for {} in {}!", LanguageName(loclang), type.Name()));
    }
    // The leading "::" is needed, since this method hides the free function of the same name.
    return ::TextOf(column->get(row));
}

std::string LocalizationManager::GetText(const std::string& rowTextKey) {
    if (const auto cached = genericKeyText.find(rowTextKey); cached != genericKeyText.end()) {
        return cached->second;
    }
    const auto rows = Data().GetTableData<L10nTypes::Generic>();
    const auto found = std::ranges::find(rows, rowTextKey, [](const auto& row) { return row->key; });
    if (found == rows.end()) {
        throw LocalizationManagerException("No Generic row with key '" + rowTextKey + "'!");
    }
    // The right side is evaluated first, so a throw leaves no empty entry in the cache.
    return genericKeyText[rowTextKey] = TextOf(L10nTypes::Generic::Record(), **found);
}

std::string LocalizationManager::RowText(const RecordType& type, int rowTextID,
                                         const std::function<std::shared_ptr<DataType>()>& fetch,
                                         bool* isExist) {
    std::map<int, std::string>& texts = localeText[type.Name()];
    if (isExist) *isExist = true;
    if (const auto cached = texts.find(rowTextID); cached != texts.end()) return cached->second;
    const std::shared_ptr<DataType> row = fetch();
    // Comes after the fetch, so a missing row still throws for callers that pass `isExist`. A
    // cached text needs no such check, as it was read from an existing column.
    if (isExist && !type.FieldNamed(LanguageName(loclang))) {
        *isExist = false;
        return {};
    }
    return texts[rowTextID] = TextOf(type, *row);
}

std::vector<std::string> LocalizationManager::ArrayOf(const std::string& text) {
    const Json parsed = Json::Parse(text);
    // Null is refused, while an empty array gives an empty list.
    if (parsed.IsNull()) throw LocalizationManagerException("Failed to generate an array of strings.");
    std::vector<std::string> strings;
    for (const Json& element : parsed.Elements()) strings.push_back(element.AsText());
    return strings;
}

std::vector<std::string> LocalizationManager::GetText(int rowTextID, bool /*asArray*/) {
    return ArrayOf(GetText(rowTextID));
}

std::vector<std::string> LocalizationManager::GetText(const std::string& rowTextKey, bool /*asArray*/) {
    return ArrayOf(GetText(rowTextKey));
}
