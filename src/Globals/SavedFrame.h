#pragma once

#include "Platform/InputFrame.h"

class World;

// One frame of the running program: the world gets the frame's input and steps, and every write of the
// step is saved in one commit, so that a kill never parts a payment from what it bought.
void PlaySavedFrame(World& world, InputFrame frame, float seconds);
