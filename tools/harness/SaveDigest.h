#pragma once

#include <cstdint>
#include <string>

class SqlConnection;

// A fingerprint of everything a database holds: every table's name and rows, in row order. Two saves with
// equal fingerprints hold the same state; an empty database and a missing one have the same.
uint64_t SaveDigest(SqlConnection& database);

// The fingerprint of the save file at `path`, or of an empty save when there is none; and SQLite's own
// check of the file, "ok" when it is whole. The file must be free: no other connection may hold it.
struct SaveCheck {
    uint64_t digest = 0;
    std::string integrity;
};
SaveCheck CheckSaveFile(const std::string& path);
