#pragma once

#include "Globals/Events/EventHost.h"
#include "Globals/Events/PlayerEvent.h"

// The listeners of `PlayerEvent`.
class PlayerEventHost : public EventHost<PlayerEvent> {};
