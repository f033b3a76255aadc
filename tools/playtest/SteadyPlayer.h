#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Route.h"

class Harness;
class Object;
class Milestones;

// Plays the office as a steady player does, by the joystick, taps and typing alone: it reads the scene as
// a player reads the screen to choose what to do next, and never writes game state. It buys desks and rooms
// as money allows, keeps the workers fed and their computers mended, keeps the toilet stocked, starts and
// publishes games, carries the discs to the truck, and hires and upgrades the staff.
class SteadyPlayer {
public:
    SteadyPlayer(Harness& game, std::mt19937& chance, Milestones& milestones);
    virtual ~SteadyPlayer() = default;

    // One decision and what it takes to carry it out: a few seconds of game time, or a minute or two for a
    // long errand.
    virtual void Turn();

protected:
    // --- Decisions, each true when it did something ---
    bool AnswerWindows();
    bool AnswerTopWindow();
    bool StartGame();
    void RunWizard();
    int ChoosePlatform();  // the platform chosen, or 0
    bool FeedWorkers();
    bool MendComputers();
    bool StockToilet();
    bool SellDiscs();
    bool BuySigns();
    bool HireStaff();
    bool UpgradeEquipment();

    // What to call the next game.
    virtual std::string GameName();

    // --- Means ---
    // Taps the row of each id in turn, `kind` followed by the id, until one is confirmed; gives its id, or 0.
    int Choose(const std::vector<int>& ids, const std::string& kind);
    // Opens a window with the button `opener`, buys what its price buttons offer within the spare money, a
    // page of its `list` at a time, and closes it. True when anything was bought.
    bool BuyInWindow(const std::string& opener, const std::string& window,
                     const std::vector<std::string>& buttons, const std::string& list);
    // Taps an element that may be out of sight; false when it is.
    bool TapIfOnScreen(const std::string& path);
    // Walks round what is in the way to a point of the floor.
    void Go(Vec3 to, float reach = 0.25f);
    // Walks to where the screen marks a place to stand for an object, or into its trigger volume where
    // nothing is marked.
    void GoInto(Object& zone);
    // Plays in short steps until `done`, for no longer than `seconds`.
    bool WaitFor(const std::function<bool()>& done, float seconds);
    // Taps an interface element once it shows, within a few seconds; false when it never does.
    bool Press(const std::string& path, float wait = 3);
    // Gets one item of `food` made and into the hands; false when it cannot for now.
    bool Fetch(int food);
    // Fills the machine's input slot from its stand.
    bool Stock(int ingredient, Object& slot);
    // Drops what the hands hold that `keep` does not want into the trash can.
    void EmptyHands(const std::function<bool(int item)>& keep);
    int Held(int item) const;
    int Money() const;
    // Coins that may go on staff and machines.
    int Spare() const;

    Harness& game;
    std::mt19937& chance;
    Milestones& milestones;
    Route route;
    int gamesStarted = 0;
    double nextStaffVisit = 60;  // seconds of this run's game time
    double nextEquipmentVisit = 90;
    float keep = 1;  // the share of the next sign's price that spending leaves: none while the tutorial asks
    int onlyStaff = 0;  // the staff row whose card alone is bought from, or 0 for any
};
