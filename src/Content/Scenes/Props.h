#pragma once

#include <string>

#include "Engine/Render/Mesh.h"

class Object;

// Small steps that every scene of the office repeats.

// A still model under `parent`, turned by `heading` degrees about the vertical.
Object& AddProp(Object& parent, const std::string& name, const MeshRef& mesh, Vec3 position,
                float heading = 0);
// A model that turns, swims or sways on its own: drawn by itself, since merged with the still ones around it
// it would have their whole square merged anew every frame.
Object& AddMovingProp(Object& parent, const std::string& name, const MeshRef& mesh, Vec3 position,
                      float heading = 0);
// Makes `object` stop the people who walk into it: a box of `size` whose bottom centre is `base`, in the
// object's own space. Walkers plan their ways round it.
void AddSolid(Object& object, Vec3 base, Vec3 size);
// A floor that people may walk on: its top face at the height of `center`, spanning `size` along X and Z.
void AddWalkable(Object& object, Vec3 center, Vec2 size);
