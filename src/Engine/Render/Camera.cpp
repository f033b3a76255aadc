/*
 * Turns the owner's pose and the lens settings into matrices, and carries world points through
 * both to the screen.
 */
#include "Engine/Render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Lookup.h"

Camera* Camera::Main() { return FindFirst<Camera>(); }

Mat4 Camera::View() const {
    const Quat back = Inverse(Owner().Rotation());
    // Amounts to back * (point - position), so the camera's own position lands on the origin.
    return Compose(back * -Owner().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
    const float reachPerUnit = nearPlane * std::tan(Radians(fieldOfView) / 2) / Screen::designSize.y;
    const Vec2 reach = Screen::Current().Size() * reachPerUnit;
    return glm::frustumLH_NO(-reach.x, reach.x, -reach.y, reach.y, nearPlane, farPlane);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // Clamping w avoids dividing by zero or a negative depth; clip x = 0 gives 0.5, mid-screen.
    return Screen::Current().Area().At(Vec2(clip) / glm::max(clip.w, nearPlane) * 0.5f + 0.5f);
}
