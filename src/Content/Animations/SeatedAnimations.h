#pragma once

#include "Engine/Animation/AnimationSet.h"

// The states of a worker seated at a desk, for the figures of BuildPerson: "Working" (typing, the hands on
// the keyboard), "Sleeping" (slumped over the desk) and "Panic1" (waving both arms at a burning computer).
Animations SeatedAnimations();
