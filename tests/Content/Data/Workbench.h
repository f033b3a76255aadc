#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// A test with an empty folder of its own.
class Workbench : public testing::Test {
protected:
    Workbench() {
        std::string pattern = std::filesystem::temp_directory_path() / "goldmaster-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~Workbench() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};
