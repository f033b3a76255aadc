#pragma once

#include "Platform/Json.h"

// Reads settings.json: one object whose values are all texts. Anything else is a `FatalError` that names
// the file.
Json ReadOperatorSettings(const std::string& path);
