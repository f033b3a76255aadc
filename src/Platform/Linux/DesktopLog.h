#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class FileLock;

// The log that the game keeps on a desktop: every line goes to the standard error stream and to a file that
// each launch begins anew. The file stops at its cap with a last line that says so, so that an error
// repeated every frame cannot fill the disk; the standard error stream still gets every line. A second copy
// of the game, which the save turns away, leaves the running copy's file alone.
class DesktopLog {
public:
    static constexpr size_t defaultCap = 1 << 20;  // bytes: over ten thousand lines of the usual length

    // Until `Open`, the lines go to the standard error stream alone.
    DesktopLog();
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;
    ~DesktopLog();

    // Empties the file at `path`, or makes it, and writes every later line to it too, up to `bytes` in all.
    // When it cannot, it says so on the standard error stream and goes on without the file.
    void Open(const std::string& path, size_t bytes = defaultCap);
    // One line: the marker, such as "Error: ", then the text.
    void Write(std::string_view marker, std::string_view text);

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Keep(const std::string& line);

    std::unique_ptr<FileLock> lock;
    std::unique_ptr<std::FILE, CloseFile> file;
    size_t cap = 0;
    size_t written = 0;  // bytes in the file
};
