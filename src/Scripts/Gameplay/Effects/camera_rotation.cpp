/*
 * Steps the heading up or down by the frame's share of rotationSpeed; firstStroke holds the
 * direction and flips when the carried heading reaches or passes an end.
 */
#include "Scripts/Gameplay/Effects/camera_rotation.h"

void camera_rotation::OnStart() {
    startRotation = Owner().LocalEuler().y;
    nextRotation = startRotation;
}

void camera_rotation::OnFrame() {
    const Vec3 angles = Owner().LocalEuler();
    // The heading is carried in `nextRotation` rather than read back, which would wrap below 0 to 360.
    const auto apply = [&](float heading) {
        nextRotation = heading;
        Owner().SetLocalEuler({angles.x, heading, angles.z});
    };
    if (firstStroke) {
        // The last step can overshoot: at 45 degrees per second and 0.02 seconds a frame, by less
        // than 0.9 degrees.
        if (nextRotation < targetRotation) apply(nextRotation + rotationSpeed * Time::Delta());
        if (nextRotation >= targetRotation) firstStroke = false;
        return;
    }
    if (nextRotation > startRotation) apply(nextRotation - rotationSpeed * Time::Delta());
    if (startRotation >= nextRotation) firstStroke = true;
}
