#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

// A checked table, ready to be written. Its first column is "id".
struct Table {
    struct Column {
        std::string name;
        bool isText = false;
    };
    struct Row {
        std::string place;                                             // "file:line"
        std::map<std::string, std::variant<int, std::string>> values;  // a column left out is NULL
    };

    std::string name;
    std::vector<Column> columns;
    std::vector<Row> rows;
};

// One table for each CSV file. A column holds whole numbers unless its name ends in ":text".
std::vector<Table> ReadDesignTables(const std::filesystem::path& folder);

// One table for each CSV file, and Generic from all the files of that subfolder. Every table has a
// column for every language, filled or not.
std::vector<Table> ReadTextTables(const std::filesystem::path& folder);
