/*
 * Each late frame eases the owner towards target plus offset, while its rotation always looks back
 * along the offset.
 */
#include "Engine/Render/CameraRig.h"

#include "Engine/Scene/Time.h"

void CameraRig::Snap() {
    if (!target) return;
    Owner().SetPosition(target->Position() + offset);
    Owner().SetRotation(LookRotation(-offset));
    // Leftover speed would carry the camera past the target.
    velocity = Vec3(0);
}

void CameraRig::OnLateFrame() {
    if (!target) return;
    const Vec3 wanted = target->Position() + offset;
    Owner().SetPosition(SmoothDamp(Owner().Position(), wanted, velocity, smoothTime, Time::UnscaledDelta()));
    Owner().SetRotation(LookRotation(-offset));
}
