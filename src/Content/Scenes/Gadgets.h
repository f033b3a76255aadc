#pragma once

class Object;

// The main room's moving props: a standing fan that turns, and a security camera that looks round the room.
void BuildGadgets(Object& office);
