#include "RecklessPlayer.h"

void RecklessPlayer::Turn() { SteadyPlayer::Turn(); }
