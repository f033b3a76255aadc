#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& content);

// Every file below a folder with the given extension (".csv"), sorted so that bakes repeat exactly.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              const std::string& extension);

// Lets `write` fill a draft beside the file, then renames it. An interrupted bake leaves no half
// file, and a running game goes on reading the old one.
void ReplaceFile(const std::filesystem::path& file,
                 const std::function<void(const std::filesystem::path& draft)>& write);
