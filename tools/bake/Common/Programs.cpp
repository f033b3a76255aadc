/*
 * Starts the outside tools and gives each baker its main. Both functions report by exception or
 * exit code, so a failed tool surfaces as a BakeError in RunProgram and, inside a bake, ends as
 * one line on stderr from RunBaker.
 */
#include "bake/Common/Programs.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/Common/BakeError.h"

void RunProgram(std::vector<std::string> command, const std::string& place) {
    std::vector<char*> arguments;
    arguments.reserve(command.size());
    // The pointers lead into `command`, which must not change until the program has been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw BakeError(place, command[0] + " cannot be started; tools/setup.sh installs it");
    }
    int status = 0;
    // The status is nonzero both for a failing exit code and for a death by signal.
    if (waitpid(child, &status, 0) != child || status != 0) throw BakeError(place, command[0] + " failed");
}

int RunBaker(int argc, char** argv, const std::vector<std::string>& parameters,
             const std::function<void(const std::vector<std::filesystem::path>&)>& bake) {
    const std::vector<std::filesystem::path> paths(argv + 1, argv + argc);
    if (paths.size() != parameters.size()) {
        fmt::print(stderr, "usage: {} {}\n", argv[0], fmt::join(parameters, " "));
        // 2 stands for wrong usage, 1 for a failed bake.
        return 2;
    }
    try {
        bake(paths);
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
