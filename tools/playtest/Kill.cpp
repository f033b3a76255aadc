// Kills the game while it plays, again and again, and checks the save after every kill: SQLite must find
// the file whole, and it must hold the state at the end of a frame no older than the last one that the
// game finished saving. The game is this program itself, run as a child that plays a fixed script over the
// save (`script`) and keeps a journal of what each frame saved. Each round picks one act to cut into: the
// first start of a new save, the migration of an old one, purchases, publishing or the reset, prepares
// the save for it while no game runs, and kills the child at a random instant of that act.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "Platform/Sql/SqlConnection.h"
#include "devices/TemporaryFolder.h"
#include "harness/SaveDigest.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Act {
    std::string name;
    std::string childAct;  // what the child plays
    std::string phase;     // the journal's line after which the kill comes
    int windowMs;          // the kill comes at most this long after that line
};

// The kill's window at first; a child that finishes inside it narrows it to the time that the act took,
// so that nearly every round ends in a kill however busy the machine is.
std::vector<Act> acts = {
    {"start", "purchase", "phase start", 1000},       {"migration", "purchase", "phase start", 1000},
    {"purchase", "purchase", "phase purchase", 1000}, {"publish", "publish", "phase publish", 1000},
    {"reset", "reset", "phase reset", 1000},
};

// Whether the game's first start has made the save's tables; a kill before its first commit leaves none.
bool HasTables(const std::string& path) {
    if (!std::filesystem::exists(path)) return false;
    SqlConnection save(path, SqlConnection::Access::ReadWrite);
    return save.Query("SELECT name FROM sqlite_master WHERE name IN ('Variables', 'games')").rows.size() == 2;
}

// Writes to the save between two runs, as an older version of the game or a long session would have
// left it; false when there is no save to write to yet.
bool Prepare(const std::string& path, const std::string& act) {
    if (!HasTables(path)) return false;
    SqlConnection save(path, SqlConnection::Access::ReadWrite);
    // Enough for every desk of the main room.
    save.Execute("UPDATE Variables SET number = 50000 WHERE name = 'money'");
    if (act == "migration") save.Execute("UPDATE _db_info SET number = 0 WHERE name = 'db_version'");
    if (act == "publish") {
        // The tutorial's first game is its own; a finished one of an earlier round must come after it.
        save.Execute("UPDATE Variables SET number = max(number, 11) WHERE name = 'tutorial_step'");
        const auto developing = save.Query("SELECT id FROM games WHERE status = 1");
        if (developing.rows.empty()) {
            save.Execute(
                "INSERT INTO games (id, game_icon, game_name, status, platform, genre, theme, features, "
                "bugs_found, code_target, art_target, notes_target) SELECT coalesce(max(id), 0) + 1, 1, "
                "'Night Shift', 1, 1, 1, 1, '[]', 5, 60, 40, 5 FROM games");
        }
        save.Execute(
            "UPDATE games SET code_current = code_target, art_current = art_target, notes_current = "
            "notes_target, code_server_current = code_server_target, art_3d_current = art_3d_target, "
            "script_current = script_target, bugs_fixed = bugs_found WHERE status = 1");
    }
    return true;
}

// The child, this program playing its script; its output goes to `log`.
pid_t StartChild(const std::string& save, const std::string& journal, const std::string& act,
                 const std::string& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> words = {"playtest",  "script", "--save", save,
                                      "--journal", journal,  "--act",  act};
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start the child");
    return child;
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The states that the save may be in after the journal's lines: the last one committed, and the one of a
// frame whose commit had begun. Only whole lines count: a kill may cut the last one short.
std::set<uint64_t> AllowedStates(uint64_t atStart, const std::string& journal) {
    uint64_t committed = atStart;
    std::optional<uint64_t> pending;
    std::istringstream lines(journal);
    std::string line;
    while (std::getline(lines, line)) {
        if (lines.eof()) break;  // no newline yet: cut short
        if (line.starts_with("pending ")) pending = std::stoull(line.substr(8), nullptr, 16);
        if (line == "done" && pending) {
            committed = *pending;
            pending.reset();
        }
    }
    std::set<uint64_t> allowed = {committed};
    if (pending) allowed.insert(*pending);
    return allowed;
}

struct Outcome {
    bool killed = false;  // rather than finished by itself
    std::string failure;  // empty when the round passed
};

Outcome Round(const std::string& folder, Act& act, std::mt19937_64& chance) {
    const std::string save = folder + "/save";
    const std::string file = save + "/metrics.bytes";
    const std::string journal = folder + "/journal";
    const std::string log = folder + "/child.log";
    if (act.name == "start") std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    // A kill before the first commit of the last round leaves no save: a new studio has no game to publish.
    const bool prepared = Prepare(file, act.name);
    const SaveCheck before = CheckSaveFile(file);
    if (before.integrity != "ok")
        return {.failure = "the save was broken before the round: " + before.integrity};
    std::filesystem::remove(journal);

    const pid_t child =
        StartChild(save, journal, prepared || act.name != "publish" ? act.childAct : "purchase", log);
    const auto waitMs = std::uniform_int_distribution<int>(0, act.windowMs)(chance);
    int status = 0;
    bool exited = false;
    std::optional<Clock::time_point> killAt;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(120);
    while (!exited) {
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            if (killAt) {
                const auto took = Clock::now() - (*killAt - std::chrono::milliseconds(waitMs));
                act.windowMs = std::max(
                    1, static_cast<int>(0.9 * std::chrono::duration<double, std::milli>(took).count()));
            }
            break;
        }
        const Clock::time_point now = Clock::now();
        if (!killAt && ReadAll(journal).find(act.phase + "\n") != std::string::npos)
            killAt = now + std::chrono::milliseconds(waitMs);
        if ((killAt && now >= *killAt) || now > giveUp) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Outcome outcome;
    if (!exited) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        outcome.killed = true;
        if (!killAt) outcome.failure = "the child never reached its " + act.phase;
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.failure = "the child failed on its own";
    }

    const SaveCheck after = CheckSaveFile(file);
    const std::set<uint64_t> allowed = AllowedStates(before.digest, ReadAll(journal));
    if (after.integrity != "ok") {
        outcome.failure = "the save is broken: " + after.integrity;
    } else if (!allowed.contains(after.digest)) {
        outcome.failure =
            fmt::format("the save holds {:016x}, the state of no frame that may have ended", after.digest);
    }
    if (!outcome.failure.empty()) {
        std::string said = ReadAll(log);
        if (said.size() > 2000) said = "..." + said.substr(said.size() - 2000);
        outcome.failure += "\n  the child said: " + said;
    }
    return outcome;
}

}  // namespace

int Kill(const Arguments& arguments) {
    arguments.AllowOnly({"seed", "times", "keep"});
    if (!arguments.Plain().empty()) throw Arguments::BadArguments("kill takes no file");
    const int seed = arguments.Whole("seed", 1);
    const int times = arguments.Whole("times", 10, 1);
    const std::string keep = arguments.Text("keep", "");

    TemporaryFolder folder;
    std::mt19937_64 chance(static_cast<uint64_t>(seed));
    std::map<std::string, int> kills;
    std::map<std::string, int> finished;
    int failures = 0;
    for (int round = 0; round < times; ++round) {
        // A new save first; then any act.
        Act& act =
            round == 0 ? acts[0] : acts[std::uniform_int_distribution<size_t>(0, acts.size() - 1)(chance)];
        const Outcome outcome = Round(folder.Path(), act, chance);
        ++(outcome.killed ? kills : finished)[act.name];
        if (outcome.failure.empty()) continue;
        ++failures;
        std::printf("round %d (%s): %s\n", round + 1, act.name.c_str(), outcome.failure.c_str());
        if (!keep.empty()) {
            const std::string kept = fmt::format("{}/round-{}", keep, round + 1);
            std::filesystem::create_directories(kept);
            std::filesystem::copy(folder.Path(), kept, std::filesystem::copy_options::recursive);
        }
        // Play goes on from a save that is whole; a broken one is started anew.
        if (CheckSaveFile(folder.Path() + "/save/metrics.bytes").integrity != "ok")
            std::filesystem::remove_all(folder.Path() + "/save");
    }
    for (const Act& act : acts) {
        std::printf("%s: %d killed, %d finished before the kill\n", act.name.c_str(), kills[act.name],
                    finished[act.name]);
    }
    std::printf("kill: %d passed, %d failed\n", times - failures, failures);
    return failures == 0 ? 0 : 1;
}
