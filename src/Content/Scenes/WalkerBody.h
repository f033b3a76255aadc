#pragma once

#include <cstdint>

class Object;

// Walkers (workers, couriers, the helper) steer round each other by their agents and collide with nothing,
// so the office's volumes would never see them. Each carries a body on a layer of its own: the street doors
// and the boxing bag feel it, the player walks through it, and it stops no one, so a crowd can never jam a
// doorway.
constexpr int walkerLayer = 6;
constexpr uint32_t walkerLayerBit = 1u << walkerLayer;

// The body of a person of the usual size standing at `walker`'s origin.
void AddWalkerBody(Object& walker);
// A fist at the end of each arm of the figure below `walker`, so that a punch reaches what it is thrown at.
void AddFists(Object& walker);
