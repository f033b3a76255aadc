#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

class btCollisionObject;
class btCollisionShape;

// A solid shape or a trigger volume that follows its object's world pose, scale included, while the object
// is active. Solid colliders stop character movers and rays and keep walkers away; a trigger volume only
// reports what enters and leaves it, to the components of both objects.
class Collider : public Component {
public:
    ~Collider() override;

    Vec3 center{0};  // in the object's space
    bool isTrigger = false;
    // Solid colliders keep walkers off the floor below them, unless a carrier (a character mover or a
    // walker) takes them about. Set it false on small things that come and go or fly about, such as items:
    // every change of an obstacle costs a new navigation mesh.
    bool obstructsNavigation = true;

    // The box round the shape in the world; empty while the collider is off.
    Bounds WorldBounds() const;
    Vec3 WorldCenter() const { return Owner().ToWorld(center); }

protected:
    Collider(Vec3 center, bool isTrigger, bool obstructsNavigation);

    // The shape at that world scale (each axis positive), centred on the origin.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    // What `MakeShape` depends on besides the scale, so that a change of size is noticed.
    virtual std::array<float, 3> Dimensions() const = 0;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> body;
    std::array<float, 3> shapeDimensions{};
    Vec3 shapeScale{0};
    unsigned poseVersion = 0;
    uint32_t id = 0;  // registration order, which fixes the order of reports
    bool placed = false;
};
