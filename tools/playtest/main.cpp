// Runs the real game on the harness from the command line, without a window.

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "Commands.h"

namespace {

// Follows the message about bad arguments, and is printed alone when no command matches. It is
// passed to printf-style calls only as an argument for %s, so a percent sign in it would print as
// it is.
constexpr const char* usage =
    "Usage: playtest COMMAND ...\n"
    "  shot FILE [--size WxH] [--seconds S] [--scene NAME]\n"
    "        plays S seconds (3) of the scene NAME (Boot) on a screen of W by H pixels (540x960)\n"
    "        and saves the last frame to FILE as a PNG\n"
    "  tour DIR [--language English|Russian] [--size WxH]\n"
    "        plays through every room, activity and window, saves a named picture of each to DIR and\n"
    "        checks each by rule; fails on any fault found\n"
    "  bench [--seconds S] [--hours H] [--starts N]\n"
    "        measures the fully bought office: S seconds (20) of each timed run, H hours (10) of play\n"
    "        for the memory, N launches (5) of the real program; prints one `name value` line a figure\n"
    "  kill [--seed N] [--times K] [--keep DIR]\n"
    "        kills the game K times (10) at random instants of its play, from the seed N (1), and checks\n"
    "        that every save is whole and holds the state of a frame's end; failing rounds go to DIR\n"
    "  script --save DIR [--journal FILE] [--act start|purchase|publish|reset]\n"
    "        plays the kill test's script over the save in DIR, writing what each frame saved to FILE\n";

struct Command {
    std::string_view name;
    int (*run)(const Arguments&);
    std::vector<std::string_view> switches;  // its options that take no value
};

const std::vector<Command>& AllCommands() {
    // Built on the first call and kept until the program ends, so the reference handed back stays
    // valid while a command runs.
    static const std::vector<Command> commands = {
        {"shot", Shot, {}},   {"tour", Tour, {}}, {"play", Play, {"reckless", "until-bought"}},
        {"bench", Bench, {}}, {"kill", Kill, {}}, {"script", Script, {}},
    };
    return commands;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's own name. The views point into argv, which outlasts every command, so
    // nothing is copied.
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    for (const Command& command : AllCommands()) {
        // The empty check must come first, as words[0] does not exist when no command is given.
        if (words.empty() || words[0] != command.name) continue;
        try {
            // For `tour out --size 540x960` the command receives `out --size 540x960`. Arguments
            // is built inside the try, so what its constructor throws is reported too. The result
            // becomes the exit status, such as 1 from a tour with failed checks.
            return command.run(Arguments({words.begin() + 1, words.end()}, command.switches));
        } catch (const Arguments::BadArguments& error) {
            std::fprintf(stderr, "playtest: %s\n%s", error.what(), usage);
            // Status 2 means a wrong command line, such as a tour given two folders; an exception
            // during the run gives 1.
            return 2;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "playtest: %s\n", error.what());
            return 1;
        }
    }
    // Reached only with no command or an unknown name, since a matching one returns from inside
    // the loop.
    std::fputs(usage, stderr);
    return 2;
}
