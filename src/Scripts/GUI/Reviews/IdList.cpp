/*
 * Parses the text of a list column in two layers: IdList cuts it into trimmed strings, and
 * IdNumbers runs on that result and keeps the parts that read as integers.
 */
#include "Scripts/GUI/Reviews/IdList.h"

#include <charconv>

std::vector<std::string> IdList(const std::string& text) {
    std::string bare;
    for (char c : text) {
        if (c != '[' && c != ']') bare += c;
    }
    std::vector<std::string> ids;
    if (bare.find_first_not_of(" \t") == std::string::npos) return ids;
    size_t start = 0;
    // The bound includes size() itself, so a trailing comma still gives a last, empty part: "1,"
    // yields "1" and "".
    while (start <= bare.size()) {
        size_t end = bare.find(',', start);
        if (end == std::string::npos) end = bare.size();
        std::string part = bare.substr(start, end - start);
        const size_t first = part.find_first_not_of(" \t");
        const size_t last = part.find_last_not_of(" \t");
        ids.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
        start = end + 1;
    }
    return ids;
}

std::vector<int> IdNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& id : IdList(text)) {
        int value = 0;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
        // Parsing stops at the first unreadable character, so the end check drops "4x" whole
        // instead of keeping 4.
        if (error == std::errc() && end == id.data() + id.size()) numbers.push_back(value);
    }
    return numbers;
}
