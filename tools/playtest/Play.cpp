// Plays a whole career from a new save, as a steady or a reckless player, with restarts now and then, and
// checks the game as it goes.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "Audit.h"
#include "Commands.h"
#include "Content/Game.h"
#include "Engine/Scene/SceneManager.h"
#include "Milestones.h"
#include "RecklessPlayer.h"
#include "SteadyPlayer.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/SaveDigest.h"

namespace {

// Game time in minutes and seconds.
std::string Clock(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%04.1f", minutes, seconds - minutes * 60.0);
    return text;
}

// One run of the game over the save, up to the frame in which the office opens.
std::unique_ptr<Harness> Launch(const std::string& folder, uint64_t seed) {
    auto game =
        std::make_unique<Harness>(HarnessOptions{.scene = "Boot", .seed = seed, .saveFolder = folder});
    for (float waited = 0; waited < 10 && SceneManager::Current().ActiveScene() != "Main Office";
         waited += 0.05f)
        game->Play(0.05f);
    if (SceneManager::Current().ActiveScene() != "Main Office")
        throw Audit::Failure("the office never opened");
    // A player looks before touching anything.
    game->Play(1.5f);
    return game;
}

}  // namespace

int Play(const Arguments& arguments) {
    arguments.AllowOnly({"seed", "minutes", "reckless", "until-bought"});
    const int seed = arguments.Whole("seed", 1);
    const double limit = arguments.Real("minutes", 30) * 60.0;
    const bool reckless = arguments.Has("reckless");
    const bool untilBought = arguments.Has("until-bought");

    RegisterGame();
    TemporaryFolder save;
    std::mt19937 chance(static_cast<unsigned>(seed));
    std::mt19937 frames(static_cast<unsigned>(seed) * 7919u + 1);
    std::uniform_real_distribution<float> frameTime(1.0f / 120, 0.1f);
    std::uniform_real_distribution<double> sessionLength(8 * 60.0, 25 * 60.0);

    double earlier = 0;  // game time of the runs before this one
    std::unique_ptr<Harness> game;
    const auto now = [&] { return earlier + (game ? game->Played() : 0); };
    Milestones milestones(now);
    Audit audit(save.Path() + "/metrics.bytes");
    // A new office sells its first disc within about four minutes: the last reset leaves twice that, and
    // at least the last two fifths of the run, to finish and sell a game after it.
    const double lastReset = std::min(limit * 0.6, limit - 8 * 60.0);
    int restarts = 0;
    const auto playing = [&] { return now() < limit && !(untilBought && milestones.AllBought()); };
    try {
        while (playing()) {
            game = Launch(save.Path(), static_cast<uint64_t>(seed) + restarts);
            game->frameTimes = [&] { return frameTime(frames); };
            game->afterStep = [&] { audit.MaybeCheck(now()); };
            std::unique_ptr<SteadyPlayer> player;
            if (reckless)
                player = std::make_unique<RecklessPlayer>(*game, chance, milestones, lastReset - earlier);
            else
                player = std::make_unique<SteadyPlayer>(*game, chance, milestones);
            const double restartAt = now() + sessionLength(chance);
            while (playing() && now() < restartAt) player->Turn();
            player.reset();
            earlier += game->Played();
            game.reset();
            audit.Restarted();
            if (playing()) {
                std::printf("%9s  restart\n", Clock(now()).c_str());
                ++restarts;
            }
        }
        if (untilBought && !milestones.AllBought())
            throw Audit::Failure("the career ended without owning every desk and room");
        if (reckless && !milestones.SoldSinceReset())
            throw Audit::Failure("no game was finished and sold after the last reset");
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "FAILED at %s of game time: %s\n", Clock(now()).c_str(), error.what());
        return 1;
    }
    std::printf(
        "Played %s of game time with %d restarts; the longest wait for a purchase within reach was %s\n",
        Clock(now()).c_str(), restarts, Clock(milestones.LongestWait()).c_str());
    std::printf("The longest wait for a desk or room within reach was %s\n",
                Clock(milestones.LongestSignWait()).c_str());
    const SaveCheck check = CheckSaveFile(save.Path() + "/metrics.bytes");
    if (check.integrity != "ok") {
        std::fprintf(stderr, "FAILED: the final save is damaged: %s\n", check.integrity.c_str());
        return 1;
    }
    std::printf("Save digest %016llx\n", static_cast<unsigned long long>(check.digest));
    return 0;
}
