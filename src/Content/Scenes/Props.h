#pragma once

#include <string>

#include "Engine/Render/Mesh.h"

class BoxCollider;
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
// The volume, `height` tall, in which a player stands on a place marked on the floor: `size` across and
// deep with its middle at `at`, in the object's own space, and reaching on toward the camera by
// `figureReach`. The camera looks down on the office from the street, so a standing figure is drawn up
// from its feet over the floor beyond them: a player who stops with the figure over the mark has the feet
// short of it, on the camera's side.
BoxCollider& AddStandingVolume(Object& object, Vec3 at, Vec2 size, float height);
// Far enough that a player whose figure covers the mark from the hips up is on it, and short enough that
// the walks along the front of the room and between its rows stay clear of the marks beside them.
inline constexpr float figureReach = 0.25f;
// A canvas of signs and labels in the world, `size` units across, standing at `at` in its parent's space; a
// billboard one turns to face the camera.
Object& AddWorldCanvas(Object& parent, const std::string& name, Vec3 at, Vec2 size, bool billboard = true);
// A rectangle of a world canvas, `size` units across, its centre `position` from its parent's.
Object& AddElement(Object& parent, const std::string& name, Vec2 position, Vec2 size);
// A floor that people may walk on: its top face at the height of `center`, spanning `size` along X and Z.
void AddWalkable(Object& object, Vec3 center, Vec2 size);
