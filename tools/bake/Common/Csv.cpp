/*
 * Reads a CSV file into rows that find their cells by column name and remember their place.
 * Csv::Read takes the first line that is neither blank nor a comment as the column names and
 * passes every later one through SplitCells and MakeRow. Cells stay text until Integer or Number
 * is called, so a wrong type is reported only when the cell is used, with the file and line of its
 * row.
 */
#include "bake/Common/Csv.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "bake/Common/BakeError.h"
#include "bake/Common/Files.h"

namespace {

// Reads the quoted cell that opens at `at` and leaves `at` behind its closing quote.
std::string ReadQuoted(const std::string& line, size_t& at, const std::string& place) {
    std::string cell;
    // Each piece is taken with the quote in front of it. The first such quote is the opening one,
    // dropped at the end; a later one is the second of a doubled pair and stays as the literal
    // quote. So "a""b" collects "a and then "b, and returns a"b.
    do {
        const size_t close = line.find('"', at + 1);
        if (close == std::string::npos) throw BakeError(place, "a quote is never closed");
        cell += line.substr(at, close - at);
        at = close + 1;
    } while (line[at] == '"');
    if (at < line.size() && line[at] != ',') throw BakeError(place, "text follows a closing quote");
    return cell.substr(1);
}

std::string ReadPlain(const std::string& line, size_t& at) {
    const size_t start = at;
    // Without a further comma the cell runs to the end of the line.
    at = std::min(line.find(',', start), line.size());
    return line.substr(start, at - start);
}

std::vector<std::string> SplitCells(const std::string& line, const std::string& place) {
    std::vector<std::string> cells;
    // Both readers leave `at` on a comma or at the end, and the increment steps over it. The bound
    // includes the end so that "a," gives two cells, the second empty.
    for (size_t at = 0; at <= line.size(); ++at) {
        cells.push_back(line[at] == '"' ? ReadQuoted(line, at, place) : ReadPlain(line, at));
    }
    return cells;
}

CsvRow MakeRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells,
               const std::string& place) {
    if (cells.size() != columns.size()) {
        throw BakeError(place, fmt::format("{} cells for {} columns", cells.size(), columns.size()));
    }
    CsvRow row{place};
    for (size_t i = 0; i < cells.size(); ++i) row.cells[columns[i]] = cells[i];
    return row;
}

template <class T>
T Parse(const CsvRow& row, const std::string& column, const char* kind) {
    const std::string& text = row.Text(column);
    T value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be used up, so "12.5" or "12 " is no whole number. An empty cell and a
    // number out of range fail as well.
    if (fault != std::errc() || end != text.data() + text.size()) {
        throw BakeError(row.place, fmt::format("{} is '{}', which is not {}", column, text, kind));
    }
    return value;
}

}  // namespace

// The reference points into the row and is valid only as long as the row lives.
const std::string& CsvRow::Text(const std::string& column) const {
    const auto found = cells.find(column);
    if (found == cells.end()) throw BakeError(place, "no column is named " + column);
    return found->second;
}

int CsvRow::Integer(const std::string& column) const { return Parse<int>(*this, column, "a whole number"); }

float CsvRow::Number(const std::string& column) const { return Parse<float>(*this, column, "a number"); }

Csv Csv::Read(const std::filesystem::path& file) {
    Csv csv;
    std::istringstream lines(ReadFile(file));
    std::string line;
    // Skipped lines are counted too, so that the number matches the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Goes before the test for blank lines, since a blank line with a Windows ending still
        // holds the '\r'.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}", file.string(), number);
        if (csv.columns.empty()) {
            csv.headerPlace = place;
            csv.columns = SplitCells(line, place);
        } else {
            csv.rows.push_back(MakeRow(csv.columns, SplitCells(line, place), place));
        }
    }
    if (csv.columns.empty()) throw BakeError(file.string(), "the line of column names is missing");
    return csv;
}
