#pragma once

class Object;

// The main room: its floor, walls, windows and doors, and what stands in it from the first start.
void BuildMainRoom(Object& root);
