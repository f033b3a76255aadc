#include "Platform/Linux/DesktopLog.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "Platform/FatalError.h"
#include "Platform/FileLock.h"

DesktopLog::DesktopLog() = default;

DesktopLog::~DesktopLog() = default;

void DesktopLog::Open(const std::string& path, size_t bytes) {
    file.reset();
    lock.reset();
    try {
        // Taken before the file is emptied, so that a copy that is turned away keeps its hands off it.
        lock = std::make_unique<FileLock>(path);
    } catch (const FatalError& error) {
        Write("Warning: ", fmt::format("{}; the log goes to the standard error stream alone", error.what()));
        return;
    }
    file.reset(std::fopen(path.c_str(), "w"));
    if (!file) {
        lock.reset();
        Write("Warning: ", fmt::format("Cannot open {}: {}; the log goes to the standard error stream alone",
                                       path, std::strerror(errno)));
        return;
    }
    cap = bytes;
    written = 0;
}

void DesktopLog::Write(std::string_view marker, std::string_view text) {
    const std::string line = fmt::format("{}{}\n", marker, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (file) Keep(line);
}

void DesktopLog::Keep(const std::string& line) {
    const std::string last =
        fmt::format("The log stops here, at {} bytes; the rest went to the standard error stream\n", cap);
    const bool fits = written + line.size() + last.size() <= cap;
    const std::string& kept = fits ? line : last;
    std::fwrite(kept.data(), 1, kept.size(), file.get());
    // Each line is on the disk at once, so that a crash keeps what led to it.
    std::fflush(file.get());
    written += kept.size();
    if (!fits) file.reset();
}
