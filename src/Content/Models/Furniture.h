#pragma once

#include "Engine/Render/Mesh.h"

// The office's furniture and machines, each one mesh facing +Z (the side a person uses) and standing on its
// origin. Built once and shared by every object that shows them.
namespace models {

MeshRef Desk();         // 1.6 by 0.8, 0.75 high, with a keyboard and a mug
MeshRef DeskMonitor();  // the monitor on the desk, in the desk's space; it looks toward the chair at -Z
MeshRef DeskScreen();   // the monitor's lit face, to be shown unlit
MeshRef Chair();
MeshRef CoffeeMachine();
MeshRef Blender();
MeshRef Stand();  // a low counter on which supplies wait
MeshRef Printer();
MeshRef TrashCan();
MeshRef Plant();
MeshRef Sofa();
MeshRef Beanbag();
MeshRef WaterCooler();
MeshRef Bookshelf();
MeshRef Rug(float width, float depth);

}  // namespace models
