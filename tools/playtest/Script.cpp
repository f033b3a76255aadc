// Plays a fixed script over a save, as the kill test's child: boots the office, does one act (buys desks,
// publishes the finished game or resets the progress) and then buys what it can, while it keeps a journal
// of what each frame saved. Every line of the journal is written before the next step of the game, so a kill
// at any instant leaves it complete up to that instant:
//   phase NAME       the script begins that part of its play
//   pending DIGEST   the save's fingerprint with this frame's writes, just before they are committed
//   done             the commit of that frame returned
//   finished         the script is over and the program ends at once

#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "Commands.h"
#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/SqlAccess.h"
#include "Places.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"
#include "harness/SaveDigest.h"
#include "harness/Scenarios.h"

namespace {

const std::string publishing = "PublishingWindow/Panel/Body/";
// The main room's desks in the order the studio grows; the aisle between the first two columns leads to
// the back row.
const std::vector<std::string> desks = {"Desk1", "Desk2", "Desk5", "Desk6", "Desk7"};
constexpr float aisleX = -2.2f;
constexpr float frontZ = 2.2f;  // the walk along the front of the room
constexpr float backZ = 6.85f;  // between the two rows of desks

// Appends lines to the journal straight to the file, past any buffer of this program.
class Journal {
public:
    explicit Journal(const std::string& path)
        : file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {
        if (file < 0) throw std::runtime_error("cannot write " + path);
    }
    ~Journal() { close(file); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Say(std::string line) const {
        line += '\n';
        if (write(file, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("cannot write the journal");
    }

private:
    int file;
};

bool WaitFor(Harness& game, const std::string& path, float seconds) {
    for (float waited = 0; waited < seconds && !game.Visible(path); waited += 0.1f) game.Play(0.1f);
    return game.Visible(path);
}

// Taps a button once it shows, and any tutorial card over it first.
void Press(Harness& game, const std::string& path, float wait = 0.3f) {
    if (!WaitFor(game, path, 5)) throw HarnessError(path + " did not show");
    CloseCards(game);
    game.Tap(path);
    game.Play(wait);
}

// From wherever the player stands, round the desks to a point of the room.
std::vector<Vec3> RouteTo(Vec3 from, Vec3 to) {
    std::vector<Vec3> route;
    if (from.z > backZ - 0.5f) route.insert(route.end(), {{from.x, 0, backZ}, {aisleX, 0, backZ}});
    route.emplace_back(route.empty() ? from.x : aisleX, 0, frontZ);
    if (to.z > backZ - 0.5f) {
        route.insert(route.end(), {{aisleX, 0, frontZ}, {aisleX, 0, backZ}, {to.x, 0, backZ}});
    } else {
        route.emplace_back(to.x, 0, frontZ);
    }
    route.push_back(to);
    return route;
}

// Walks onto each unbought desk whose sign shows and stays until it is bought. A walk that a card cuts
// short is passed by; an error that the game logs is not.
void BuyDesks(Harness& game) {
    for (const std::string& desk : desks) {
        CloseCards(game);
        auto& point = game.Find(desk)->Require<PurchasePoint>();
        if (point.isActive || !game.Visible(desk + "/Sign")) continue;
        try {
            game.WalkAlong(RouteTo(FindByTag("Player")->Position(), game.Find(desk + "/Sign")->Position()),
                           0.2f, 15);
        } catch (const HarnessError& error) {
            if (std::string(error.what()).starts_with("Unexpected error")) throw;
            continue;
        }
        for (float waited = 0; waited < 20 && !point.isActive; waited += 0.1f) game.Play(0.1f);
    }
}

void Publish(Harness& game) {
    Press(game, publishing + "Features/ContinueButton");
    game.Play(12);
    for (const char* screen : {"BugResult", "Reviews", "Press", "Summary"})
        Press(game, publishing + screen + "/ContinueButton");
    game.Play(1);
}

void Reset(Harness& game) {
    const std::string reset = "SettingsWindow/Panel/Body/Rows/ResetButton";
    Press(game, "MainScreen/SettingsButton", 0.4f);
    Press(game, reset, 1);
    Press(game, reset);
    game.Play(8);
}

}  // namespace

int Script(const Arguments& arguments) {
    arguments.AllowOnly({"save", "journal", "act"});
    if (!arguments.Plain().empty()) throw Arguments::BadArguments("script takes no file");
    const std::string save = arguments.Text("save", "");
    const std::string act = arguments.Text("act", "purchase");
    if (save.empty()) throw Arguments::BadArguments("script needs --save");
    if (act != "start" && act != "purchase" && act != "publish" && act != "reset")
        throw Arguments::BadArguments("no such act: " + act);
    const Journal journal(arguments.Text("journal", "/dev/null"));

    RegisterGame();
    Harness game({.saveFolder = save});
    bool committing = false;
    game.committing = [&] {
        if (!G::O || !G::O->Metrics) return;
        SqlConnection& database = G::O->Metrics->Owner().Require<SqlAccess>().Connection();
        journal.Say(fmt::format("pending {:016x}", SaveDigest(database)));
        committing = true;
    };
    game.committed = [&] {
        if (committing) journal.Say("done");
        committing = false;
    };

    journal.Say("phase start");
    Scenarios::OpenOffice(game);
    game.Play(1.5f);
    // A finished game opens the publishing window at the start, whatever the act; an earlier round may
    // have left one.
    if (WaitFor(game, publishing + "Features/ContinueButton", 3)) {
        journal.Say("phase publish");
        Publish(game);
    } else if (act == "publish") {
        throw HarnessError("The finished game's publishing window did not open");
    }
    CloseCards(game);
    if (act == "reset") {
        journal.Say("phase reset");
        Reset(game);
        CloseCards(game);
    }
    journal.Say("phase purchase");
    BuyDesks(game);
    game.Play(2);
    journal.Say("finished");
    // At once: what the game does on its way out is not the script's.
    std::fflush(stdout);
    _exit(0);
}
