/*
 * Stores the pose relative to the parent and derives the world matrix on demand. Setters mark the
 * object and its descendants stale, and a later read rebuilds the matrices it needs up the parent
 * chain.
 */
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"

Vec3 Object::LocalPosition() const {
    return rectangle ? Vec3(rectangle->AnchorPoint() + rectangle->AnchoredPosition(), localPosition.z)
                     : localPosition;
}

void Object::SetLocalPosition(Vec3 value) {
    // With an anchor point at (10, 0), a value of (15, 0, 2) gives an anchored position of (5, 0);
    // the depth of 2 is kept in localPosition.
    if (rectangle) rectangle->SetAnchoredPosition(Vec2(value) - rectangle->AnchorPoint());
    if (value == localPosition) return;
    localPosition = value;
    Invalidate();
}

void Object::SetLocalRotation(Quat value) {
    if (value == localRotation) return;
    localRotation = value;
    Invalidate();
}

void Object::SetLocalScale(Vec3 value) {
    if (value == localScale) return;
    localScale = value;
    Invalidate();
}

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void Object::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

const Mat4& Object::WorldMatrix() const {
    if (poseStale) {
        worldMatrix = Compose(LocalPosition(), localRotation, localScale);
        if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
        poseStale = false;
        ++poseVersion;
    }
    return worldMatrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = Inverse(localRotation) * (inParent - LocalPosition());
    // Position, rotation and scale are undone in that order. An axis scaled to zero has no inverse
    // and yields 0.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

unsigned Object::PoseVersion() const {
    // The version counts rebuilds, so a stale matrix must be rebuilt before the number means
    // anything.
    WorldMatrix();
    return poseVersion;
}

void Object::Invalidate() {
    // What is derived below is always derived from what is here, so it cannot be fresher.
    const bool stale = poseStale && rectStale;
    poseStale = rectStale = true;
    if (stale) return;
    for (Object* child : children) child->Invalidate();
}
