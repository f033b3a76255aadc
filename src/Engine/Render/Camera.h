#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

// Looks along its object's +Z. A layout unit covers the same angle on every screen, so a wider or taller
// window shows more of the world.
class Camera : public Component {
public:
    // The first active camera, or null.
    static Camera* Main();

    float fieldOfView = 35;  // degrees from top to bottom of a 9:16 screen
    float nearPlane = 1;
    float farPlane = 100;
    Color background = Rgb(0x000000);

    Mat4 View() const;
    // To OpenGL's clip space. Seen through it, a triangle that runs clockwise is clockwise on the screen.
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }
    // In layout units from the screen's lower left corner.
    Vec2 WorldToScreen(Vec3 point) const;
};
