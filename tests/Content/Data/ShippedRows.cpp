/*
 * Opens the baked design database afresh for each query, attaches the texts and gathers the first
 * column, so nothing that one query creates reaches the next.
 */
#include "Content/Data/ShippedRows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

void List(sqlite3_context* call, int, sqlite3_value** arguments) {
    const std::string ids = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    // "3,7" becomes the JSON array "[3,7]". SQLite must copy it, as the string dies with this
    // statement.
    sqlite3_result_text(call, ("[" + ids + "]").c_str(), -1, SQLITE_TRANSIENT);
}

int Collect(void* found, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(found)->push_back(values[0] ? values[0] : "NULL");
    return 0;
}

}  // namespace

std::vector<std::string> QueryShipped(const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(BAKED_DATA "/design.db", &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_create_function(database, "list", 1, SQLITE_UTF8, nullptr, List, nullptr, nullptr);
    std::vector<std::string> found;
    const std::string script = "ATTACH '" BAKED_DATA "/texts.db' AS texts; " + sql;
    // A mistyped query must fail the test, since its empty result would pass for a kept rule.
    if (sqlite3_exec(database, script.c_str(), Collect, &found, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(database) << " in: " << sql;
    }
    sqlite3_close(database);
    return found;
}
