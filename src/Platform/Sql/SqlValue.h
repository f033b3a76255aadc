#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A parameter or a cell: NULL, a whole number, a real number or a text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

// NULL reads as 0 or as empty text.
double NumberOf(const SqlValue& value);
std::string TextOf(const SqlValue& value);
// Drops the fraction and stops at the limits of the type.
int TruncateToInt(double number);

// What a query found.
struct SqlRows {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;

    // -1 when there is no such column.
    int IndexOf(std::string_view column) const;
};
