#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

// What a player has reached and when, printed as it comes: the first desk, the first disc sold, the end of
// the tutorial, each desk and room, and all bought. It also keeps the longest stretch of game time in which
// no purchase was within reach, the measure of the pace: a purchase is a desk or room sign, a hire or level
// in the staff window or a level in the equipment window, within reach when the money covers its price. The
// same stretch for desks and rooms alone is kept beside it.
class Milestones {
public:
    // `clock` gives the game time of the whole run, over restarts, in seconds.
    explicit Milestones(std::function<double()> clock) : clock(std::move(clock)) {}

    // Looks at the office for what has been reached since the last look.
    void Observe();
    // Records a milestone that the player saw happen; each is printed once.
    void Reach(const std::string& what);
    // Prints an event with the time, however often it comes.
    void Print(const std::string& what) const;

    // A sale of discs that the player saw.
    void Sold();
    // A reset of the progress; printed each time.
    void Reset();
    // Whether discs were sold since the last reset, or since the start when there was none.
    bool SoldSinceReset() const { return soldSinceReset; }
    int Resets() const { return resets; }

    bool Reached(const std::string& what) const { return reached.contains(what); }
    bool AllBought() const { return allBought; }
    double LongestWait() const;      // seconds without a purchase within reach
    double LongestSignWait() const;  // seconds without a desk or room within reach
    double When(const std::string& what) const;

private:
    std::function<double()> clock;
    std::set<std::string> reached;
    std::map<std::string, double> times;
    bool allBought = false;
    bool soldSinceReset = false;
    int resets = 0;
    // A stretch without something within reach, printed where it ends when longer than the pace allows.
    struct Wait {
        const char* what;  // as the printed line names it
        double lastInReach = 0;
        double longest = 0;
    };
    Wait anyPurchase{"a purchase"};
    Wait sign{"a desk or room"};
    static constexpr double longWait = 10 * 60;  // seconds

    void Mark(Wait& wait, double now);
    double Longest(const Wait& wait) const;
};
