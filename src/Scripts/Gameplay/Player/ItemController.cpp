/*
 * Flies an item along a curve to a moving object or a fixed point, then hands it to its carrier.
 * FlyObject sets the target, Start resets the clock, OnFrame moves the item, and Arrive ends the
 * flight. The flags for player or helper must be set before FlyObject, because Start already reads
 * one to choose when the item joins its new parent.
 */
#include "Scripts/Gameplay/Player/ItemController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Scripts/Gameplay/Player/PlayerController.h"

namespace {

// Linear interpolation of rotations, normalised: cheap, and near enough for half a second of flight.
Quat Nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one makes the turn take the
    // shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void ItemController::OnCreate() {
    startPosition = Owner().Position();
    playerController = FindFirst<PlayerController>();
    if (!animator) animator = Owner().GetInChildren<::Animator>();
}

void ItemController::FlyObject(Object& point, int index) {
    if (animator) animator->SetEnabled(false);
    towardTransform = true;
    endPoint = point;
    endPosition = point.Position();
    Start(index);
}

void ItemController::FlyObject(Vec3 point, int index) {
    // Keeps OnFrame from replacing the point with an object's position.
    towardTransform = false;
    endPosition = point;
    Start(index);
}

void ItemController::Start(int index) {
    // Starting from the present position lets a flying item be sent elsewhere without a jump.
    startPosition = Owner().Position();
    itemIndex = index;
    bezierPoint = (startPosition + endPosition) / 2.0f;
    readyToFly = true;
    elapsedTime = 0;
    targetReached = false;
    // Into the player's hands the item joins the hand point only on arrival; anywhere else it moves with its
    // target from the start.
    if (!flyToPlayer && endPoint) Owner().SetParent(endPoint.Get(), true);
}

Vec3 ItemController::CalculateBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    // The end point serves as the last two control points, so the flight slows toward its end.
    // With p1 halfway, t of 0.5 is already about 69% of the way.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p2;
}

float ItemController::Height() const {
    const Collider* collider = Get<Collider>();
    // Without a collider the height is 0, and the next item stands at the same level.
    return collider ? collider->WorldBounds().Size().y : 0;
}

void ItemController::OnFrame() {
    if (!readyToFly || targetReached) return;
    // Tested before the division below, so t stays under 1 and a flight time of 0 arrives at once.
    if (elapsedTime >= timeToReachTarget) {
        Arrive();
        return;
    }
    if (towardTransform && !dontUseTransform && endPoint) endPosition = endPoint->Position();
    // Into someone's hands the item lands on the one below it, whichever that is by now.
    if (carrier && (flyToPlayer || flyToHelper)) {
        if (const ItemController* below = carrier->ItemBelow(*this)) {
            endPosition = below->Owner().Position() + worldUp * below->Height();
        }
    }
    const float t = elapsedTime / timeToReachTarget;
    Object& object = Owner();
    object.SetPosition(CalculateBezierPoint(startPosition, bezierPoint, endPosition, t));
    if (dontUseTransform) {
        object.SetRotation(Nlerp(object.Rotation(), endRotationOpt, t));
        object.SetLocalScale(Lerp(object.LocalScale(), endScaleOpt, Clamp01(t)));
    } else if (endPoint) {
        // Starts from the present rotation each frame, so the turn closes faster than t alone
        // would give.
        object.SetRotation(Nlerp(object.Rotation(), endPoint->Rotation(), t));
    }
    elapsedTime += Time::Delta();
}

void ItemController::Arrive() {
    // Set before the carrier is told, so that a new flight started from ItemArrived is not marked
    // as ended.
    targetReached = true;
    if (flyToPlayer) {
        // The parent comes first, because the restack in ItemArrived centres the item in its
        // parent's space.
        if (endPoint) Owner().SetParent(endPoint.Get(), true);
        ItemCarrier* hands = carrier ? carrier.Get() : playerController.Get();
        if (hands) hands->ItemArrived(*this);
    } else if (flyToHelper) {
        if (endPoint) Owner().SetParent(endPoint.Get(), true);
        if (carrier) carrier->ItemArrived(*this);
        flyToHelper = false;
    }
    dontUseTransform = false;
    // Comes last, after the hands have been told.
    if (removeAfterFlying) Owner().Destroy();
}
