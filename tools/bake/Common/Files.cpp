/*
 * Reads, writes, lists and replaces whole files for the bakers. Failed reads and writes become a
 * BakeError that names the file, while the directory calls throw the standard library's own
 * errors.
 */
#include "bake/Common/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/Common/BakeError.h"

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file.string(), "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& file, const std::string& content) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out errors, such as a full disk, that would otherwise appear
    // only in the destructor, which reports nothing. A file that did not open fails here too.
    if (!(stream << content).flush()) throw BakeError(file.string(), "cannot be written");
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension includes its dot and must match in case.
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void ReplaceFile(const fs::path& file, const std::function<void(const fs::path& draft)>& write) {
    // The extension stays, since the tools choose their format by it.
    const fs::path draft = file.parent_path() / (".draft-" + file.filename().string());
    fs::create_directories(file.parent_path());
    // Clears what a killed run left behind, so that an old draft cannot pass for new output if
    // `write` creates nothing; the rename then fails instead.
    fs::remove(draft);
    try {
        write(draft);
    } catch (...) {
        fs::remove(draft);
        throw;
    }
    fs::rename(draft, file);
}
