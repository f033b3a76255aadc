/*
 * Converts a cell to the kind a caller wants instead of refusing another kind, and finds result
 * columns by name.
 */
#include "Platform/Sql/SqlValue.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

double NumberOf(const SqlValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const std::string text = TextOf(value);
    double number = 0;
    // Reads the leading number and ignores the rest: "12abc" gives 12. Without one, as in "abc" or
    // " 5", `number` stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string TextOf(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return fmt::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::to_string(*real);
    return {};
}

int TruncateToInt(double number) {
    // NaN passes through a clamp and has no defined cast, so it is caught first. 3e9 gives
    // 2147483647, and -2.7 gives -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

int SqlRows::IndexOf(std::string_view column) const {
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}
