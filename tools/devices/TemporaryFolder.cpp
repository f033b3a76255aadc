/*
 * Makes a uniquely named folder that lives as long as its object and is then removed with all its
 * contents.
 */
#include "devices/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "goldmaster-XXXXXX") {
    // mkdtemp writes the unique letters over the X's inside path itself.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing a filesystem error out of the
    // destructor.
    std::error_code leftBehind;
    std::filesystem::remove_all(path, leftBehind);
}
