#pragma once

#include <string_view>

// clang-format off
enum class Language {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown, Hindi
};
// clang-format on

// The text tables have a column for each language up to `Unknown`: all but the last.
constexpr int textLanguageCount = static_cast<int>(Language::Hindi);

// "English" for `Language::English`.
const char* LanguageName(Language language);
// From ISO codes such as "zh" and "TW"; the country may be empty.
Language LanguageOfLocale(std::string_view code, std::string_view country);
