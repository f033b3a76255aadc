#pragma once

#include <string>

// Folders are given without a separator at the end.

// "data" beside the running program.
std::string ShippedDataFolder();
// The user's folder for what the game keeps. It is made when it is missing.
std::string UserDataFolder();

bool FileExists(const std::string& path);
// Throws a `FatalError` that names the file.
std::string ReadFile(const std::string& path);
// The file appears whole or not at all. Throws `std::system_error`.
void WriteFile(const std::string& path, const std::string& bytes);
void CopyFile(const std::string& source, const std::string& target);
