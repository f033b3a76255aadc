#pragma once

#include "Engine/Animation/AnimationSet.h"

// The states that every person's animator knows, for the figures of BuildPerson: "Blend Tree" (standing to
// walking by the parameter "Forward"), "Carrying" (the same with the arms holding a tray) and "PCRepair".
Animations PersonAnimations();
