#pragma once

#include <vector>

#include "Content/Scenes/OfficeLayout.h"

class Object;

// The rooms around the main room, each behind a room sign: a fenced building site until bought, then its
// floor and walls, ready for what stands inside. Rooms 1 and 2 lie to the west, the lounge (3) and the
// kitchen (5) to the north, the wing (4) to the east.
void BuildRooms(Object& office);

// The floor of each room around the main room: a room shows its site or its own floor there at all times.
std::vector<layout::Area> RoomAreas();
