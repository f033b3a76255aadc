/*
 * Asks the current world for its screen at each call.
 */
#include "Engine/Render/Screen.h"

#include "Engine/Scene/World.h"

Screen& Screen::Current() { return World::Current().Get<Screen>(); }
