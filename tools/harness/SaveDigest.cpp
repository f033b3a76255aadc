/*
 * Reduces a save database to one number, by which the contents of two saves can be compared, and
 * has SQLite check the file. `CheckSaveFile` gathers SQLite's findings and then takes `SaveDigest`
 * over the same connection. Cells go in by value, so the layout of the file does not count.
 */
#include "harness/SaveDigest.h"

#include <filesystem>
#include <variant>

#include "Platform/Sql/SqlConnection.h"

namespace {

// FNV-1a: quick, and any change of a byte changes it.
class Fingerprint {
public:
    void Add(const void* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(bytes)[i];
            value *= 1099511628211ull;
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        Add("", 1);  // so that "ab", "c" differs from "a", "bc"
    }
    void Add(const SqlValue& cell) {
        // The kind goes first, so the integer 1 and the real 1.0 differ, and a cell that is none
        // of the three below still counts.
        const auto kind = static_cast<unsigned char>(cell.index());
        Add(&kind, 1);
        if (const auto* whole = std::get_if<int64_t>(&cell)) Add(whole, sizeof *whole);
        if (const auto* real = std::get_if<double>(&cell)) Add(real, sizeof *real);
        if (const auto* text = std::get_if<std::string>(&cell)) Add(*text);
    }
    uint64_t value = 14695981039346656037ull;
};

}  // namespace

uint64_t SaveDigest(SqlConnection& database) {
    Fingerprint print;
    const SqlRows tables =
        database.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (const auto& table : tables.rows) {
        const std::string name = TextOf(table.at(0));
        print.Add(name);
        // A fixed order keeps equal contents at an equal digest. Each table needs a rowid: one
        // made WITHOUT ROWID would fail this query.
        for (const auto& row : database.Query("SELECT * FROM " + QuoteName(name) + " ORDER BY rowid").rows) {
            for (const SqlValue& cell : row) print.Add(cell);
        }
    }
    return print.value;
}

SaveCheck CheckSaveFile(const std::string& path) {
    // A missing file counts as an empty save: its digest is that of a database without tables.
    if (!std::filesystem::exists(path)) return {.digest = Fingerprint().value, .integrity = "ok"};
    SaveCheck check;
    try {
        SqlConnection database(path, SqlConnection::Access::ReadWrite);
        // SQLite answers with the single row "ok", or with a row for each problem, joined here by
        // "; ".
        for (const auto& row : database.Query("PRAGMA integrity_check").rows) {
            check.integrity += (check.integrity.empty() ? "" : "; ") + TextOf(row.at(0));
        }
        check.digest = SaveDigest(database);
    } catch (const std::exception& error) {
        // A file that SQLite cannot even open is as broken as one that fails its check.
        check.integrity = error.what();
    }
    return check;
}
