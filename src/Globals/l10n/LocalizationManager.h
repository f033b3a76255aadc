#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Random.h"
#include "Globals/DataManager.h"
#include "Globals/Mega/MegaBehavior.h"
#include "Globals/l10n/LangSubstitute.h"
#include "Globals/l10n/LocalizationManagerException.h"
#include "Globals/l10n/LocalizedTypes.h"
#include "Platform/Language.h"

// Serves every text that the player reads, in the language that it picks once as it is created: the
// device's, after the first substitute that applies, when the tables are filled for it, else the default.
// Texts come from the `DataManager` of the same object, by key from `Generic` or by row id from any text
// table, and each one served by key or id is kept, so that it is read from the database once.
class LocalizationManager : public MegaBehavior {
public:
    std::string systemLanguage;        // the device language's name
    std::string localizationLanguage;  // the chosen one's
    Language defaultLanguage = Language::English;
    bool useDefaultLanguage = false;  // the default, whatever the device says
    std::vector<Language> supportedLanguages;
    std::vector<LangSubstitute> invalidLanguages;  // tried in order; one applies at most

    Language lang() const { return loclang; }

    // The `Generic` text of that key; the first of equal keys in table order.
    std::string GetText(const std::string& rowTextKey);
    // The `Generic` text of that row.
    std::string GetText(int rowTextID) { return GetText<L10nTypes::Generic>(rowTextID); }
    // The text of a row of the table `T`. A missing row is the table's own `DataManagerException`.
    template <class T>
    std::string GetText(int rowTextID) {
        return RowText(
            T::Record(), rowTextID, [this, rowTextID] { return Data().GetRowData<T>(rowTextID); }, nullptr);
    }
    // As the last, but a language that the table has no column for gives no text and `isExist` false.
    template <class T>
    std::string GetText(int rowTextID, bool& isExist) {
        return RowText(
            T::Record(), rowTextID, [this, rowTextID] { return Data().GetRowData<T>(rowTextID); }, &isExist);
    }
    // The text of a row drawn at random, read afresh each time; nothing for an empty table.
    template <class T>
    std::string GetText() {
        const auto rows = Data().GetTableData<T>();
        if (rows.empty()) return {};
        return TextOf(T::Record(), *rows[Random::Range(0, static_cast<int>(rows.size()))]);
    }
    // Every row's text in table order, read afresh each time.
    template <class T>
    std::vector<std::string> GetTextAll() {
        std::vector<std::string> texts;
        for (const auto& row : Data().GetTableData<T>()) texts.push_back(TextOf(T::Record(), *row));
        return texts;
    }
    template <class T>
    int GetRowsNumber() {
        return static_cast<int>(Data().GetTableData<T>().size());
    }
    // A `Generic` text that holds a JSON array, one string for each element. `asArray` only picks the form.
    std::vector<std::string> GetText(int rowTextID, bool asArray);
    std::vector<std::string> GetText(const std::string& rowTextKey, bool asArray);

private:
    void OnCreate() override;

    DataManager& Data();
    // The chosen language's text of a row of that table; a table without its column throws.
    std::string TextOf(const RecordType& type, const DataType& row) const;
    std::string RowText(const RecordType& type, int rowTextID,
                        const std::function<std::shared_ptr<DataType>()>& fetch, bool* isExist);
    static std::vector<std::string> ArrayOf(const std::string& text);

    Language syslang = Language::English;
    Language loclang = Language::English;
    Ref<DataManager> dataManager;
    std::map<std::string, std::map<int, std::string>> localeText;  // by table name, then row id
    std::map<std::string, std::string> genericKeyText;
};
