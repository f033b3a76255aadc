/*
 * Opens the save read-only and folds each table's name and cells into one running hash, in a fixed
 * order, as each step depends on the value before it.
 */
#include "SaveDigest.h"

#include <variant>

#include "Platform/Sql/SqlConnection.h"

namespace {

// FNV-1a over bytes: short, and enough to tell two saves apart.
struct Fold {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(data)[i];
            value *= 1099511628211ull;
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        // Folds in the terminating zero byte, so that "ab", "c" and "a", "bc" give different
        // digests.
        Add("", 1);
    }
};

}  // namespace

uint64_t SaveDigest(const std::string& file) {
    SqlConnection save(file, SqlConnection::Access::ReadOnly);
    Fold fold;
    const auto tables = save.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (const auto& table : tables.rows) {
        const std::string name = TextOf(table[0]);
        fold.Add(name);
        // Sorting by rowid needs tables that have one; an empty table adds only its name.
        for (const auto& row : save.Query("SELECT * FROM \"" + name + "\" ORDER BY rowid").rows) {
            for (const SqlValue& cell : row) {
                // The variant's index keeps a number 5 apart from a text "5".
                const char kind = static_cast<char>('0' + cell.index());
                fold.Add(&kind, 1);
                fold.Add(TextOf(cell));
            }
        }
    }
    return fold.value;
}
