// Bakes data/design into design.db and data/texts into texts.db.

#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "bake/Common/BakeError.h"
#include "bake/Common/Files.h"
#include "bake/Common/Programs.h"
#include "bake/Databases/Table.h"

namespace fs = std::filesystem;

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Every data manager makes this table and its row when they are missing. With both in the file, the
// game runs from a folder that it may not write to.
constexpr const char* housekeeping =
    "CREATE TABLE _db_info ( name TEXT, number INTEGER, text TEXT );"
    "INSERT INTO _db_info (name, number) VALUES ('db_version', 0)";

// The text may hold several statements, as housekeeping does; sqlite3_exec runs them in turn and
// stops at the first that fails. The place is what the error points to, here a file or a table
// name.
void Execute(sqlite3* database, const std::string& sql, const std::string& place) {
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw BakeError(place, sqlite3_errmsg(database));
    }
}

void Insert(sqlite3* database, const std::string& table, const Table::Row& row) {
    std::vector<std::string> names;
    for (const auto& [name, value] : row.values) names.push_back(name);
    // The values {id: 1, name: "Desk"} for table Items give INSERT INTO "Items" ("id", "name")
    // VALUES (?, ?). Both loops walk the same sorted map, so the n-th question mark belongs to the
    // n-th name.
    const std::string sql =
        fmt::format(R"(INSERT INTO "{}" ("{}") VALUES ({}))", table, fmt::join(names, R"(", ")"),
                    fmt::join(std::vector(names.size(), '?'), ", "));
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    int parameter = 0;
    for (const auto& [name, value] : row.values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            // SQLITE_STATIC makes SQLite read the string in place instead of copying it. That
            // holds because the row outlives the statement.
            sqlite3_bind_text(prepared, ++parameter, text->c_str(), -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_int(prepared, ++parameter, std::get<int>(value));
        }
    }
    // An INSERT returns no rows, so one step finishes it. A broken constraint, such as a repeated
    // id, shows up here and is reported with the place of the row.
    if (sqlite3_step(prepared) != SQLITE_DONE) throw BakeError(row.place, sqlite3_errmsg(database));
}

void AddTable(sqlite3* database, const Table& table) {
    std::vector<std::string> columns;
    for (const auto& [name, isText] : table.columns) {
        columns.push_back(fmt::format(R"("{}" {})", name, isText ? "TEXT" : "INTEGER"));
    }
    // The first column becomes the key, so a table must have at least one column. SQLite treats an
    // INTEGER PRIMARY KEY as the row number itself, while a TEXT key gets an index of its own.
    columns.front() += " PRIMARY KEY";
    Execute(database, fmt::format(R"(CREATE TABLE "{}" ({}))", table.name, fmt::join(columns, ", ")),
            table.name);
    for (const Table::Row& row : table.rows) Insert(database, table.name, row);
}

void WriteDatabase(const fs::path& file, const std::vector<Table>& tables) {
    ReplaceFile(file, [&](const fs::path& draft) {
        sqlite3* opened = nullptr;
        sqlite3_open(draft.c_str(), &opened);
        // The connection closes when the lambda ends, before ReplaceFile gets control back. After
        // an exception the close also drops the open transaction.
        const Database database(opened, sqlite3_close);
        // One transaction spans all the tables. Without it SQLite would commit each INSERT by
        // itself, which is far slower.
        Execute(opened, "BEGIN", file);
        Execute(opened, housekeeping, file);
        for (const Table& table : tables) AddTable(opened, table);
        Execute(opened, "COMMIT", file);
    });
}

}  // namespace

int main(int argc, char** argv) {
    return RunBaker(argc, argv, {"SOURCES", "OUTPUT"}, [](const auto& paths) {
        WriteDatabase(paths[1] / "design.db", ReadDesignTables(paths[0] / "design"));
        WriteDatabase(paths[1] / "texts.db", ReadTextTables(paths[0] / "texts"));
    });
}
