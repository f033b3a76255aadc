#include "Content/Scenes/Props.h"

#include "Engine/Navigation/NavFloor.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"

Object& AddProp(Object& parent, const std::string& name, const MeshRef& mesh, Vec3 position, float heading) {
    Object& prop = parent.AddChild(name, position);
    prop.SetLocalEuler({0, heading, 0});
    auto& renderer = prop.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.isStatic = true;
    return prop;
}

Object& AddMovingProp(Object& parent, const std::string& name, const MeshRef& mesh, Vec3 position,
                      float heading) {
    Object& prop = AddProp(parent, name, mesh, position, heading);
    prop.Require<MeshRenderer>().isStatic = false;
    return prop;
}

void AddSolid(Object& object, Vec3 base, Vec3 size) {
    object.Add<BoxCollider>({.center = base + Vec3(0, size.y / 2, 0), .size = size});
}

void AddWalkable(Object& object, Vec3 center, Vec2 size) {
    // A slab under the floor's face for people to stand on, and the same rectangle for walkers' plans. They
    // go on an object of their own, since the navigation mesh takes no obstacle from an object with a floor,
    // and the walls beside are often solids of `object`.
    Object& floor = object.AddChild("Walkable");
    floor.Add<BoxCollider>(
        {.center = center - Vec3(0, 0.1f, 0), .size = {size.x, 0.2f, size.y}, .obstructsNavigation = false});
    floor.Add<NavFloor>({.center = center, .size = size});
}
