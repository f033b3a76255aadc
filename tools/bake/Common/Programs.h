#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs a program without a shell and waits for it. When it fails, the BakeError names `place`.
void RunProgram(std::vector<std::string> command, const std::string& place);

// The body of a baker's main. Its arguments are paths, one for each of `parameters`; an exception
// becomes one line and a failing exit code.
int RunBaker(int argc, char** argv, const std::vector<std::string>& parameters,
             const std::function<void(const std::vector<std::filesystem::path>&)>& bake);
