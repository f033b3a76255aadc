#pragma once

#include "Engine/Scene/Component.h"

class Animator;
class ItemCarrier;
class PlayerController;

// Anything that can be carried: a food, a drink, a toilet roll, a disc. It flies from holder to holder along
// a curve that leaves fast and settles at its target in `timeToReachTarget`, following a target that moves;
// a flight into someone's hands ends on the item below it in their stack.
class ItemController : public Component {
public:
    int itemID = 0;  // the `Foods` id, compared with those of stands, slots, desks and the toilet
    Vec3 startPosition{0};
    Ref<Object> endPoint;  // the flight's target, and the item's parent once it has arrived
    Vec3 endPosition{0};
    Vec3 bezierPoint{0};
    Quat endRotationOpt = noRotation;  // the rotation and local scale of a flight to a fixed point
    Vec3 endScaleOpt{1};
    bool readyToFly = false;
    float elapsedTime = 0;
    float timeToReachTarget = 0.5f;  // seconds of a flight
    int itemIndex = 0;               // in the receiving carrier's stack; 0 for every other target
    Ref<PlayerController> playerController;
    bool targetReached = false;
    bool flyToPlayer = false;
    bool flyToHelper = false;
    bool isActive = false;  // counts for deliveries to desks: set on what the machines and the printer make
    bool removeAfterFlying = false;
    Ref<::Animator> animator;
    bool dontUseTransform = false;  // fly to a fixed point, turning and scaling to the `...Opt` values

    // The carrier whose hands this item is flying to or resting in, set by its `AddItemToPlayer`.
    Ref<ItemCarrier> carrier;
    // Its flight into `carrier`'s hands has ended and it has not been taken out since.
    bool inHands = false;

    // Flies toward an object, following it.
    void FlyObject(Object& point, int index);
    // Flies to a fixed point of the world; `endPoint` must have been set and becomes the parent.
    void FlyObject(Vec3 point, int index);
    void SetToPlayer(bool toPlayer) { flyToPlayer = toPlayer; }
    void SetToHelper(bool toHelper) { flyToHelper = toHelper; }
    void SetRemoveAfterFlying(bool remove) { removeAfterFlying = remove; }

    // The curve of a flight: p2 is both of its last control points.
    static Vec3 CalculateBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    // The full height of the item's collider, the step between two items of a stack.
    float Height() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Start(int index);
    void Arrive();

    bool towardTransform = false;
};
