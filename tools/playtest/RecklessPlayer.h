#pragma once

#include "SteadyPlayer.h"

// A player who does everything a player may, at any moment: walks anywhere, taps anything, types odd names,
// throws items away, watches or skips videos and resets the progress now and then. Between its pranks it
// plays as the steady player does, so that after the last reset it still finishes and sells a game.
class RecklessPlayer : public SteadyPlayer {
public:
    using SteadyPlayer::SteadyPlayer;
    void Turn() override;
};
