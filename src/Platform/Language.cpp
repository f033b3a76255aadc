/*
 * Maps languages to their names and locale codes to languages through one table. A row's position
 * is the number of its enumerator, so `LanguageName` indexes the table directly and
 * `LanguageOfLocale` turns the position of a match back into a language. Chinese with a known
 * country is settled before the table is searched.
 */
#include "Platform/Language.h"

#include <iterator>

namespace {

// `codes` may hold several codes with a space between them, or none for a language that no code
// alone can select.
struct Naming {
    const char* name;
    std::string_view codes;  // two letters each
};

// In the order of the enumeration.
constexpr Naming namings[] = {{"Afrikaans", "af"},
                              {"Arabic", "ar"},
                              {"Basque", "eu"},
                              {"Belarusian", "be"},
                              {"Bulgarian", "bg"},
                              {"Catalan", "ca"},
                              {"Chinese", "zh"},
                              {"Czech", "cs"},
                              {"Danish", "da"},
                              {"Dutch", "nl"},
                              {"English", "en"},
                              {"Estonian", "et"},
                              {"Faroese", "fo"},
                              {"Finnish", "fi"},
                              {"French", "fr"},
                              {"German", "de"},
                              {"Greek", "el"},
                              {"Hebrew", "he"},
                              {"Hungarian", "hu"},
                              {"Icelandic", "is"},
                              {"Indonesian", "id"},
                              {"Italian", "it"},
                              {"Japanese", "ja"},
                              {"Korean", "ko"},
                              {"Latvian", "lv"},
                              {"Lithuanian", "lt"},
                              {"Norwegian", "no nb nn"},
                              {"Polish", "pl"},
                              {"Portuguese", "pt"},
                              {"Romanian", "ro"},
                              {"Russian", "ru"},
                              {"SerboCroatian", "sr hr bs"},
                              {"Slovak", "sk"},
                              {"Slovenian", "sl"},
                              {"Spanish", "es"},
                              {"Swedish", "sv"},
                              {"Thai", "th"},
                              {"Turkish", "tr"},
                              {"Ukrainian", "uk"},
                              {"Vietnamese", "vi"},
                              {"ChineseSimplified", ""},
                              {"ChineseTraditional", ""},
                              {"Unknown", ""},
                              {"Hindi", "hi"}};
// Catches a missing or surplus row, but not two rows in the wrong order. `Hindi` is 43, so there
// must be 44 rows.
static_assert(std::size(namings) == static_cast<size_t>(Language::Hindi) + 1);

}  // namespace

// The language must be one of the enumerators, as the index is not checked.
const char* LanguageName(Language language) { return namings[static_cast<int>(language)].name; }

Language LanguageOfLocale(std::string_view code, std::string_view country) {
    // "zh" with "TW", or with any country but these two, gives the traditional script. Without a
    // country it falls through to the table and gives plain `Chinese`.
    if (code == "zh" && !country.empty()) {
        return country == "CN" || country == "SG" ? Language::ChineseSimplified
                                                  : Language::ChineseTraditional;
    }
    // The length check matters because an empty code would be found in the very first row and give
    // `Afrikaans`. "nb" is found at position 3 of "no nb nn", so it gives `Norwegian`, row 26.
    for (size_t i = 0; code.size() == 2 && i < std::size(namings); ++i) {
        if (namings[i].codes.find(code) != std::string_view::npos) return static_cast<Language>(i);
    }
    return Language::Unknown;
}
