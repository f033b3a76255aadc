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
// A canvas of signs and labels in the world, `size` units across, standing at `at` in its parent's space; a
// billboard one turns to face the camera.
Object& AddWorldCanvas(Object& parent, const std::string& name, Vec3 at, Vec2 size, bool billboard = true);
// A rectangle of a world canvas, `size` units across, its centre `position` from its parent's.
Object& AddElement(Object& parent, const std::string& name, Vec2 position, Vec2 size);
// A floor that people may walk on: its top face at the height of `center`, spanning `size` along X and Z.
void AddWalkable(Object& object, Vec3 center, Vec2 size);
