#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "Engine/Math/Vectors.h"

class Harness;

// Checks, every few seconds of game time, what a player would call broken beyond the log's errors: a desk,
// walker, helper, bus or truck that stops making progress, a count that disagrees with the items that are
// really there, a cached row that disagrees with the save file, and a player who has left the floor.
// A failure throws `Audit::Failure`, which names what and when.
class Audit {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // `saveFile` is the progress database that the game writes.
    explicit Audit(std::string saveFile) : saveFile(std::move(saveFile)) {}

    // Checks when `every` seconds of game time have passed since the last check.
    void MaybeCheck(double gameTime, double every = 3);
    void Check(double gameTime);
    // Forgets what was watched, after a restart: the new scene's things are new.
    void Restarted() { watched.clear(); }

private:
    // The last time a watched thing changed, and what it was then.
    struct Watch {
        std::string state;
        double since = 0;
    };

    void CheckCounts() const;
    void CheckRows() const;
    void CheckPlayer() const;
    void CheckProgress(double gameTime);
    // Fails when `key` has shown the same `state` for longer than `bound` seconds.
    void Expect(const std::string& key, const std::string& state, double gameTime, double bound,
                const std::string& what);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string saveFile;
    std::map<std::string, Watch> watched;
    std::set<std::string> seen;  // the keys met by the check under way
    double lastCheck = -1e9;
    double now = 0;
};
