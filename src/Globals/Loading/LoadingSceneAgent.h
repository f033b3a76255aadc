#pragma once

#include "Globals/Mega/MegaBehavior.h"

// Gives the loading scene's objects the framework's log line, delayed action and child lookups.
class LoadingSceneAgent : public MegaBehavior {};
