#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One line of a CSV file, with its cells by column name.
struct CsvRow {
    std::string place;  // "file:line", for messages
    std::map<std::string, std::string> cells;

    // These throw BakeError when the column is missing or holds something else.
    const std::string& Text(const std::string& column) const;
    int Integer(const std::string& column) const;
    float Number(const std::string& column) const;
};

// A CSV file in UTF-8 whose first line names the columns. A row is one line; a cell with a comma
// stands in double quotes, and a quote inside it is doubled. Blank lines and lines that start with
// "#" are skipped.
struct Csv {
    // Throws BakeError at the first malformed line.
    static Csv Read(const std::filesystem::path& file);

    std::string headerPlace;  // "file:line" of the column names
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;
};
