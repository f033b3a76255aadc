#pragma once

#include <string>

// Keeps every other copy of the game off a file, which it makes when it is missing. The system lifts the
// lock when the program ends, however it ends. Throws a `FatalError` that names the file.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor;
};
