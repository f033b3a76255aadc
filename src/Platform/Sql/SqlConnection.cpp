/*
 * Runs SQL on one database through prepared statements that are kept for reuse. A query is
 * prepared or found again, joins the open frame if it writes, and is then bound, stepped and
 * copied out in full. Whether a transaction is open is asked of SQLite and not stored here, so
 * frames and nested savepoints cannot disagree with it. Errors while a statement is prepared or
 * run end in `Fail`, which decides whether the statement or the file is to blame.
 */
#include "Platform/Sql/SqlConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "Platform/FatalError.h"
#include "Platform/FileLock.h"
#include "Platform/Sql/SqlFrame.h"

namespace {

int Bind(sqlite3_stmt* statement, int place, const SqlValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, place, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, place, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the bound value need not outlive this
        // call.
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, place);
}

SqlValue Cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // The text is fetched before its length, since fetching may convert the cell and
            // change its byte count. Using the length keeps zero bytes inside a text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

// A file name as SQLite reads it inside a URI.
std::string ImmutableUri(const std::string& path) {
    // These three letters have a meaning of their own in a URI: "a#b.db" becomes
    // "file:a%23b.db?immutable=1", while a bare "#" would end the file name there.
    std::string uri = "file:";
    for (const char letter : path) {
        if (letter == '%' || letter == '?' || letter == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        } else {
            uri += letter;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// SQLite does not close a database that still has statements. `statements` is declared after
// `database`, so it is destroyed first; keep that order.
void SqlConnection::Close::operator()(sqlite3* handle) const { sqlite3_close(handle); }
void SqlConnection::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlConnection::SqlConnection(std::string filePath, Access access) : path(std::move(filePath)) {
    // Taken before the database is opened. Holding it is also what marks the connection as
    // writable, for the flags and set-up below and for `IsReadOnly`.
    if (access == Access::ReadWrite) lock = std::make_unique<FileLock>(path);
    sqlite3* handle = nullptr;
    const int outcome = access == Access::Immutable
                            ? sqlite3_open_v2(ImmutableUri(path).c_str(), &handle,
                                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                            : sqlite3_open_v2(path.c_str(), &handle,
                                              lock ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a handle even when opening fails. Owning it before the check gets it
    // closed when the constructor throws, and its message can still be read.
    database.reset(handle);
    // Reading first finds out a file that is no database before anything is written to it.
    const char* setUp = lock ? "SELECT count(*) FROM sqlite_master; PRAGMA journal_mode = WAL; "
                               "PRAGMA synchronous = NORMAL"
                             : "SELECT count(*) FROM sqlite_master";
    if (outcome != SQLITE_OK || sqlite3_exec(handle, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw FatalError("Cannot open " + path + ": " + sqlite3_errmsg(handle));
    }
}

// The frame keeps a bare pointer to each connection that wrote, which must not outlive the
// connection.
SqlConnection::~SqlConnection() { SqlFrame::Leave(*this); }

SqlRows SqlConnection::Query(const std::string& sql, const std::vector<SqlValue>& values) {
    sqlite3_stmt* statement = Prepare(sql);
    // Reads do not open a transaction, so a frame that only reads has nothing to commit.
    if (!sqlite3_stmt_readonly(statement)) JoinFrame();
    return Run(statement, values);
}

void SqlConnection::Transaction(const std::function<void()>& writes) {
    // Joined by hand because SQLite counts SAVEPOINT as read-only, so `Query` would not do it. It
    // must come first: otherwise the savepoint would open the transaction itself, and its release
    // would commit apart from the frame.
    JoinFrame();
    Execute("SAVEPOINT work");
    try {
        writes();
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint in place, so it is released as
        // well. With nested calls the name means the innermost one, and the outer work stays.
        RollBack("ROLLBACK TO work; RELEASE work");
        throw;
    }
    Execute("RELEASE work");
}

int SqlConnection::ChangedRows() const { return sqlite3_changes(database.get()); }

sqlite3_stmt* SqlConnection::Prepare(const std::string& sql) {
    // The exact text is the key, so values passed as parameters reuse one statement, while values
    // written into the text would add an entry each time.
    if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
    statements[sql].reset(statement);
    return statement;
}

SqlRows SqlConnection::Run(sqlite3_stmt* statement, const std::vector<SqlValue>& values) {
    // Resets on a throw too. A statement left in mid-step would keep its read open and could not
    // be bound again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);
    // A reset keeps old bindings; cleared, a parameter that gets no value this time is NULL and
    // not the last call's value.
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < values.size(); ++i) {
        if (Bind(statement, static_cast<int>(i) + 1, values[i]) != SQLITE_OK) Fail();
    }

    SqlRows found;
    int outcome = sqlite3_step(statement);
    // Only now, since the first step prepares the statement again after a change of the tables.
    const int width = sqlite3_column_count(statement);
    for (int column = 0; column < width; ++column)
        found.columns.emplace_back(sqlite3_column_name(statement, column));
    for (; outcome == SQLITE_ROW; outcome = sqlite3_step(statement)) {
        auto& row = found.rows.emplace_back();
        for (int column = 0; column < width; ++column) row.push_back(Cell(statement, column));
    }
    if (outcome != SQLITE_DONE) Fail();
    return found;
}

bool SqlConnection::InTransaction() const { return !sqlite3_get_autocommit(database.get()); }

void SqlConnection::JoinFrame() {
    // After BEGIN `InTransaction` is true, so a connection joins a frame once, at its first write.
    // Outside a frame `Join` gives false and SQLite commits each statement by itself.
    if (!InTransaction() && SqlFrame::Join(*this)) Run(Prepare("BEGIN"), {});
}

void SqlConnection::Commit() {
    if (sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw FatalError("Cannot save to " + path + ": " + sqlite3_errmsg(database.get()));
    }
}

// It may find that SQLite has rolled back by itself, so its outcome does not matter.
void SqlConnection::RollBack(const char* sql) {
    sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

void SqlConnection::Fail() const {
    const std::string reason = sqlite3_errmsg(database.get());
    const int code = sqlite3_errcode(database.get());
    // A repeated key is a constraint error and becomes an `SqlError` that a caller can handle; a
    // full disk is a `FatalError`. A refused write is the statement's fault only on a connection
    // opened for reading.
    const bool statementAtFault = code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
                                  code == SQLITE_MISMATCH || code == SQLITE_RANGE ||
                                  (code == SQLITE_READONLY && IsReadOnly());
    if (statementAtFault) throw SqlError(reason);
    throw FatalError("Cannot use " + path + ": " + reason);
}

// Doubling a backtick keeps it from ending the name: a`b becomes `a``b`.
std::string QuoteName(std::string_view name) {
    std::string quoted = "`";
    for (const char letter : name) quoted.append(letter == '`' ? 2 : 1, letter);
    return quoted + "`";
}
