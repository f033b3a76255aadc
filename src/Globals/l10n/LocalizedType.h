#pragma once

#include <array>
#include <string>
#include <vector>

#include "Globals/DataType.h"
#include "Globals/RecordType.h"
#include "Platform/Language.h"

// The base of every text record: one row holds one text in every language side by side, a column for each
// language named as the language is. A text that a table leaves out reads as empty.
class LocalizedType : public DataType {
public:
    static constexpr int languageCount = textLanguageCount;

    // clang-format off
    std::string Afrikaans;
    std::string Arabic;
    std::string Basque;
    std::string Belarusian;
    std::string Bulgarian;
    std::string Catalan;
    std::string Chinese;
    std::string Czech;
    std::string Danish;
    std::string Dutch;
    std::string English;
    std::string Estonian;
    std::string Faroese;
    std::string Finnish;
    std::string French;
    std::string German;
    std::string Greek;
    std::string Hebrew;
    std::string Hungarian;
    std::string Icelandic;
    std::string Indonesian;
    std::string Italian;
    std::string Japanese;
    std::string Korean;
    std::string Latvian;
    std::string Lithuanian;
    std::string Norwegian;
    std::string Polish;
    std::string Portuguese;
    std::string Romanian;
    std::string Russian;
    std::string SerboCroatian;
    std::string Slovak;
    std::string Slovenian;
    std::string Spanish;
    std::string Swedish;
    std::string Thai;
    std::string Turkish;
    std::string Ukrainian;
    std::string Vietnamese;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string Unknown;
    // clang-format on

    // The text column of each language in the order of `Language`, which is also the columns' order.
    static const std::array<std::string LocalizedType::*, languageCount>& LanguageFields();

    // The record of a text table: `id`, a column for each language, then the table's own columns.
    template <class T>
    static RecordType RecordOf(std::string table, std::vector<RecordType::Column<T>> extra = {}) {
        std::vector<RecordType::Column<T>> columns = {{"id", &T::id}};
        for (int language = 0; language < languageCount; ++language) {
            std::string T::*field = LanguageFields()[language];
            columns.emplace_back(LanguageName(static_cast<Language>(language)), field);
        }
        columns.insert(columns.end(), extra.begin(), extra.end());
        return RecordType::Of<T>(std::move(table), columns);
    }
};
