#pragma once

#include "Engine/Render/Mesh.h"

// The disc printer's corner: the machine, its shelf and the disc in its case. Fronts face -Z, toward the
// camera.
namespace models {

inline constexpr float discCaseHeight = 0.07f;  // the step of a stack of discs
inline constexpr float discCaseWidth = 0.3f;
inline constexpr float printerSlotHeight = 0.5f;  // where a printed disc comes out of the machine
inline constexpr float discShelfTop = 0.52f;

// The printer without its monitor's picture: a chunky box with a disc slot, a lamp and a paper tray.
MeshRef DiscPrinter();
// The frame of the printer's monitor, whose screen faces -Z with its centre at the origin.
MeshRef PrinterMonitor(float width, float height);
// A low rack whose top is at `discShelfTop`, `width` across.
MeshRef DiscShelf(float width, float depth);
// A jewel case lying flat with its shiny disc inside; the disc's label, the game's icon, goes on top.
MeshRef DiscCase();
// The bare disc, as it comes out of the printer.
MeshRef BareDisc();

}  // namespace models
