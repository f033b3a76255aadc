/*
 * Counts the colliders inside and plays a door animation when the first enters or the last leaves.
 */
#include "Scripts/Gameplay/Amenities/DoorController.h"

#include "Engine/Animation/Animator.h"

namespace {

constexpr float fade = 0.3f;  // seconds of the doors' cross-fade

}  // namespace

void DoorController::OnTriggerEnter(Collider& /*other*/) {
    if (workersInside <= 0 && animator) animator->CrossFade("DoorsOpen", fade);
    ++workersInside;
}

void DoorController::OnTriggerExit(Collider& /*other*/) {
    --workersInside;
    // With two inside, the first exit leaves 1 and the doors stay open.
    if (workersInside <= 0 && animator) animator->CrossFade("DoorsClose", fade);
}
