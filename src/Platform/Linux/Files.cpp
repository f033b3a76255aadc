/*
 * Finds the game's folders and reads, writes and copies whole files through memory. The helpers
 * answer false on failure, and the public functions turn that into exceptions: a `FatalError` from
 * `ReadFile`, a `std::system_error` from `WriteFile` and `CopyFile`. A write fills a `.part` file
 * beside the target and then renames it over the target, so a write that fails midway leaves the
 * old contents in place.
 */
#include "Platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <SDL.h>
#include <unistd.h>

#include "Platform/FatalError.h"

namespace {

struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, CloseFile>;

bool TryRead(const std::string& path, std::string& bytes) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    return !std::ferror(file.get());
}

bool TryWrite(const std::string& path, const std::string& bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The bytes must be on the disk before `WriteFile` renames the file, or a power cut could
    // leave the final name on incomplete contents.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::string TakeFolder(char* path, const std::string& which) {
    if (!path) throw FatalError("Cannot use " + which + ": " + SDL_GetError());
    std::string folder = path;
    SDL_free(path);
    // SDL ends its folders with a separator: "/opt/game/" becomes "/opt/game", and callers add
    // their own slash.
    folder.pop_back();
    return folder;
}

}  // namespace

std::string ShippedDataFolder() { return TakeFolder(SDL_GetBasePath(), "the program's folder") + "/data"; }

std::string UserDataFolder() { return TakeFolder(SDL_GetPrefPath("", "goldmaster"), "the folder for saves"); }

bool FileExists(const std::string& path) {
    std::error_code unreachable;
    return std::filesystem::exists(path, unreachable);
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (!TryRead(path, bytes)) throw FatalError("Cannot read " + path + ": " + std::strerror(errno));
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    if (TryWrite(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    // Saved first, since `unlink` may overwrite it.
    const int error = errno;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
}

void CopyFile(const std::string& source, const std::string& target) {
    std::string bytes;
    if (!TryRead(source, bytes))
        throw std::system_error(errno, std::generic_category(), "Cannot read " + source);
    WriteFile(target, bytes);
}
