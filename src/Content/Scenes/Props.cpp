#include "Content/Scenes/Props.h"

#include "Engine/Navigation/NavFloor.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"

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

BoxCollider& AddStandingVolume(Object& object, Vec3 at, Vec2 size, float height) {
    // The camera's side of the floor, the street's, in the object's own space: the objects stand square
    // to the room, so it is one of their axes.
    const Vec3 toCamera = Inverse(object.Rotation()) * Vec3(0, 0, -1);
    const Vec3 reach = toCamera * figureReach;
    return object.Add<BoxCollider>({.center = at + Vec3(0, height / 2, 0) + reach / 2.0f,
                                    .size = Vec3(size.x, height, size.y) + glm::abs(reach),
                                    .isTrigger = true,
                                    .obstructsNavigation = false});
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

Object& AddWorldCanvas(Object& parent, const std::string& name, Vec3 at, Vec2 size, bool billboard) {
    Object& canvas = parent.AddChild(name);
    canvas.Add<RectTransform>(Placement{.size = size});
    // After the rectangle, which would otherwise put the canvas at its parent's origin.
    canvas.SetLocalPosition(at);
    canvas.Add<Canvas>(Canvas::Options{.mode = Canvas::Mode::World, .billboard = billboard});
    return canvas;
}

Object& AddElement(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object& element = parent.AddChild(name);
    element.Add<RectTransform>(Placement{.position = position, .size = size});
    return element;
}
