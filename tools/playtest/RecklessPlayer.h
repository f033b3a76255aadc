#pragma once

#include "SteadyPlayer.h"

// A player who does everything a player may, at any moment: walks anywhere, taps anything, types odd names,
// throws items away, watches or skips videos and resets the progress now and then. Between its pranks it
// plays as the steady player does, so that after the last reset it still finishes and sells a game.
class RecklessPlayer : public SteadyPlayer {
public:
    // Resets come only before `lastReset` seconds of this run's game time.
    RecklessPlayer(Harness& game, std::mt19937& chance, Milestones& milestones, double lastReset);
    void Turn() override;

private:
    void WalkAnywhere();
    void TapAnything();
    void WasteItems();
    void Videos();
    void ResetProgress();
    std::string GameName() override;
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(chance); }

    double lastReset;
};
