#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "Platform/Sql/SqlValue.h"

class FileLock;
struct sqlite3;
struct sqlite3_stmt;

// A statement that SQLite refuses, such as one that repeats a key.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open SQLite database. Inside a `SqlFrame` its writes are committed together; outside, each by itself.
// A file that cannot be opened, read or written is a `FatalError` that names it.
class SqlConnection {
public:
    // A writable database is made when it is missing, and only one connection at a time may have it. An
    // immutable one is a shipped file that nothing changes while the game runs: SQLite then neither locks
    // it nor looks for a journal, so it reads from a folder that no one may write to.
    enum class Access { ReadOnly, ReadWrite, Immutable };

    SqlConnection(std::string path, Access access);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    // Values are bound to the question marks in order.
    void Execute(const std::string& sql, const std::vector<SqlValue>& values = {}) { Query(sql, values); }
    SqlRows Query(const std::string& sql, const std::vector<SqlValue>& values = {});
    // Keeps all that `writes` does, or nothing of it when it throws. Transactions nest.
    void Transaction(const std::function<void()>& writes);

    bool IsReadOnly() const { return !lock; }
    // How many rows the last insert, update or delete met.
    int ChangedRows() const;

private:
    friend class SqlFrame;

    struct Close {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const std::string& sql);
    SqlRows Run(sqlite3_stmt* statement, const std::vector<SqlValue>& values);
    bool InTransaction() const;
    void JoinFrame();
    void Commit();
    void RollBack(const char* sql);
    [[noreturn]] void Fail() const;

    std::string path;
    std::unique_ptr<FileLock> lock;
    std::unique_ptr<sqlite3, Close> database;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

// A table's or a column's name as it can safely stand in a statement.
std::string QuoteName(std::string_view name);
