#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/Mesh.h"

// The office's fixtures besides desks and machines: the toilet's cabins, the repair bench, the lounge's
// aquarium, table football and boxing bag, the street doors and the coin bag. Each stands on its origin and
// faces +Z, where the player stands before it.
namespace models {

inline constexpr float cabinWidth = 1.5f;  // across the door
inline constexpr float cabinDepth = 1.4f;
inline constexpr float benchTop = 0.86f;  // where the computer lies during a repair
inline constexpr float aquariumLength = 2.2f;

MeshRef ToiletCabin();      // walls, a roof rim, a seat inside and a door standing half open
MeshRef RepairBench();      // a workbench with a vice, a toolbox, a lamp and a pegboard of tools
MeshRef AquariumCabinet();  // the cabinet, the tank's frame, sand, stones and weeds
MeshRef AquariumWater();    // the water, drawn translucent
MeshRef AquariumDirt();     // green murk and slime on the glass
MeshRef Fish(Color body, Color fin);
MeshRef FootballTable();          // the table, its green pitch, the goals and the legs
MeshRef FootballRod(Color team);  // a rod across the pitch with its players and a knob at each end
MeshRef FootballBall();
MeshRef BoxingFrame();                         // the gallows the bag hangs from, on a heavy foot
MeshRef BoxingBag();                           // hung from its origin, the top of the chain
MeshRef DoorPanel(float width, float height);  // a sliding glass door's frame; its pane is `DoorPane`
MeshRef DoorPane(float width, float height);
MeshRef CoinBag();  // a tied sack with a coin on it and coins spilled round
MeshRef Fryer();    // a deep fryer with two baskets in golden oil
MeshRef Grill();    // a flat grill with a hood and patties sizzling

}  // namespace models
