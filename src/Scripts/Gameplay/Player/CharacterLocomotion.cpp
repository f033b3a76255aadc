/*
 * Each frame the joystick's deflection becomes a camera-relative step for the mover and values for
 * the animator. Walking uses fwd and right, which RecalculateCamera stores, so it must be called
 * again after the camera turns. Strafing reads the camera's axes afresh each frame instead.
 */
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Joystick.h"

namespace {

constexpr float gravity = 9.8f;

// Length 1, or zero for a vector of 1e-5 or shorter.
Vec3 Direction(Vec3 vector) { return glm::length(vector) <= 1e-5f ? Vec3(0) : glm::normalize(vector); }

}  // namespace

void CharacterLocomotion::OnCreate() {
    if (!characterController) characterController = Get<CharacterMover>();
    if (!characterVisual) characterVisual = &Owner();
    if (Camera* camera = Camera::Main()) camTransform = &camera->Owner();
}

void CharacterLocomotion::OnStart() {
    if (characterController) characterController->detectCollisions = false;
    if (Camera* camera = Camera::Main()) RecalculateCamera(camera->Owner());
}

void CharacterLocomotion::RecalculateCamera(Object& camera) {
    camTransform = &camera;
    fwd = Direction(Flat(camera.Forward()));
    // A quarter turn about the vertical: fwd of (0, 0, 1) gives right of (1, 0, 0).
    right = AngleAxis(90, worldUp) * fwd;
}

void CharacterLocomotion::ChangeAnimation(const std::string& animationName) {
    if (animator) animator->CrossFade(animationName, 0.3f);
}

// Clears the turn of the animator's object against its parent.
void CharacterLocomotion::RotateTowardPC() {
    if (animator) animator->Owner().SetLocalEuler(Vec3(0));
}

void CharacterLocomotion::OnFrame() {
    const Vec2 stick = moveJoystick ? moveJoystick->Direction() : Vec2(0);
    // Squaring softens small pushes: half deflection gives 0.25, and the default threshold of 0.1
    // is passed at about 0.32. A corner push of (1, 1) is cut from 2 to 1.
    mag = std::min(stick.x * stick.x + stick.y * stick.y, 1.0f);
    // This writes the field itself, so turning stays off after canStrafe is cleared until someone
    // sets it again.
    if (canStrafe) lookToMovementDirection = false;
    if (mag >= movementThreshold) {
        MovementAndRotation(stick.x, stick.y);
    } else if (characterController) {
        characterController->Move({0, -gravity, 0});
    }
    if (!animator) return;
    if (canStrafe) {
        RelativeAnimations(stick.x, stick.y);
    } else {
        animator->SetFloat(forwardAnimationVar, mag);
    }
}

void CharacterLocomotion::MovementAndRotation(float x, float y) {
    const float step = walkSpeed * Time::Delta();
    const Vec3 d = Direction(right * (step * x) + fwd * (step * y));
    // d has length 1, so the stick's strength enters only here: half deflection at a walkSpeed of
    // 3 moves 0.75 units per second.
    const float s = step * mag;
    if (characterController) characterController->Move({d.x * s, -gravity * s, d.z * s});
    if (lookToMovementDirection && characterVisual && d != Vec3(0)) {
        // Keeping the visual's own vertical part changes its heading without levelling its tilt.
        const Vec3 heading(d.x, characterVisual->Forward().y, d.z);
        characterVisual->SetRotation(LookRotation(heading));
    }
}

void CharacterLocomotion::RelativeAnimations(float x, float y) {
    if (camTransform) {
        // For a camera that looks down, its up axis flattened points up the screen, and it still
        // gives a direction when the view is straight down.
        cameraForward = Direction(Flat(camTransform->Up()));
        move = cameraForward * y + camTransform->Right() * x;
    } else {
        move = Vec3(0, 0, 1) * y + Vec3(1, 0, 0) * x;
    }
    // Only longer vectors are cut, so a gentle push keeps its strength.
    if (glm::length(move) > 1) move = glm::normalize(move);
    MoveAnims(move);
}

// Turns the world direction into the character's own axes: facing +x while moving toward +z gives
// forward 0 and strafe -1. The animator must be set; OnFrame has checked it.
void CharacterLocomotion::MoveAnims(Vec3 direction) {
    input = direction;
    const Vec3 local = Inverse(Owner().Rotation()) * input;
    forward = local.z;
    strafe = local.x;
    animator->SetFloat(forwardAnimationVar, forward * 2, 0.01f);
    animator->SetFloat(strafeAnimationVar, strafe * 2, 0.01f);
}
