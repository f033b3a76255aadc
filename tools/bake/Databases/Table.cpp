/*
 * Turns folders of CSV files into tables whose values are whole numbers or text. Design tables
 * take their columns and types from their headings; text tables always get an id and one column
 * for each language. The files below "Generic" are merged into one table with numbered keys, while
 * every other text file becomes a table named after itself.
 */
#include "bake/Databases/Table.h"

#include <algorithm>

#include "Platform/Language.h"
#include "bake/Common/BakeError.h"
#include "bake/Common/Csv.h"
#include "bake/Common/Files.h"

namespace fs = std::filesystem;

namespace {

// The languages that the text tables have columns for, in their order.
const std::vector<std::string> languages = [] {
    std::vector<std::string> names;
    names.reserve(textLanguageCount);
    for (int at = 0; at < textLanguageCount; ++at)
        names.emplace_back(LanguageName(static_cast<Language>(at)));
    return names;
}();

Table ReadDesignTable(const fs::path& file) {
    const Csv csv = Csv::Read(file);
    if (csv.columns.front() != "id") throw BakeError(csv.headerPlace, "the first column must be id");
    Table table{file.stem()};
    for (const std::string& heading : csv.columns) {
        // "name:text" gives a text column called "name"; a heading without the suffix, such as
        // "price", gives a column of whole numbers.
        table.columns.push_back({heading.substr(0, heading.find(":text")), heading.ends_with(":text")});
    }
    for (const CsvRow& source : csv.rows) {
        auto& values = table.rows.emplace_back(Table::Row{source.place}).values;
        for (const auto& [name, isText] : table.columns) {
            if (isText) {
                // The row still knows the cell by its full heading, so the suffix is put back for
                // the lookup.
                values[name] = source.Text(name + ":text");
            } else {
                values[name] = source.Integer(name);
            }
        }
    }
    return table;
}

Table EmptyTextTable(const std::string& name) {
    Table table{name, {{"id"}}};
    // Every language gets a column, even one that the file lacks; the rows then hold no value for
    // it.
    for (const std::string& language : languages) table.columns.push_back({language, true});
    return table;
}

// A CSV row is one line, so a line break is written there as a backslash and an "n". Each pass
// removes one such pair, so the loop ends.
std::string WithLineBreaks(std::string text) {
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// The texts of a row, whose first column names it and whose others are languages.
Table::Row Translations(const Csv& csv, const CsvRow& source, int id) {
    Table::Row row{source.place, {{"id", id}}};
    // Skips the first column, so "id" or "key" must stand there; anywhere else it would be
    // rejected as no language.
    for (auto language = csv.columns.begin() + 1; language != csv.columns.end(); ++language) {
        if (std::ranges::count(languages, *language) == 0) {
            // A wrong heading is blamed on the header line, an empty text on its own row.
            throw BakeError(csv.headerPlace, *language + " is not a language");
        }
        const std::string& text = source.Text(*language);
        if (text.empty()) throw BakeError(source.place, "the " + *language + " text is empty");
        row.values[*language] = WithLineBreaks(text);
    }
    return row;
}

Table ReadTextTable(const fs::path& file) {
    const Csv csv = Csv::Read(file);
    Table table = EmptyTextTable(file.stem());
    for (const CsvRow& source : csv.rows) {
        table.rows.push_back(Translations(csv, source, source.Integer("id")));
    }
    return table;
}

Table ReadGenericTable(const fs::path& folder) {
    Table table = EmptyTextTable("Generic");
    table.columns.push_back({"key", true});
    std::map<std::string, std::string> placeOfKey;
    for (const fs::path& file : FilesBelow(folder, ".csv")) {
        const Csv csv = Csv::Read(file);
        for (const CsvRow& source : csv.rows) {
            const std::string& key = source.Text("key");
            // The map spans all the files, so a key must be unique among them, and the message
            // gives both places.
            const auto [first, isNew] = placeOfKey.emplace(key, source.place);
            if (!isNew) throw BakeError(source.place, "the key " + key + " is also at " + first->second);
            // The key was just added, so ids count from 1 in the order of files and rows. Adding a
            // key or renaming a file can therefore shift the ids that come after it.
            table.rows.push_back(Translations(csv, source, static_cast<int>(placeOfKey.size())));
            table.rows.back().values["key"] = key;
        }
    }
    return table;
}

}  // namespace

std::vector<Table> ReadDesignTables(const fs::path& folder) {
    std::vector<Table> tables;
    for (const fs::path& file : FilesBelow(folder, ".csv")) tables.push_back(ReadDesignTable(file));
    return tables;
}

std::vector<Table> ReadTextTables(const fs::path& folder) {
    const fs::path generic = folder / "Generic";
    std::vector<Table> tables = {ReadGenericTable(generic)};
    for (const fs::path& file : FilesBelow(folder, ".csv")) {
        // The files directly in that folder are already in the merged table. They have a "key"
        // instead of an "id", so ReadTextTable would reject them.
        if (file.parent_path() != generic) tables.push_back(ReadTextTable(file));
    }
    return tables;
}
