#pragma once

#include <string>

#include "Platform/Language.h"

// A device language for which the texts of another one are shown, as Russian for Ukrainian.
struct LangSubstitute {
    std::string name;  // a label for whoever sets the list up
    Language invalidLanguage = Language::Unknown;
    Language validLanguage = Language::English;
};
