#pragma once

#include <string>
#include <vector>

// The ids of a list column, such as "[1, 4]" or "2,6,9": brackets dropped, split at commas, each part
// trimmed. An empty text, with or without its brackets, gives no ids.
std::vector<std::string> IdList(const std::string& text);
// The same, read as whole numbers; a part that is not one is skipped.
std::vector<int> IdNumbers(const std::string& text);
