#pragma once

#include <string>

#include "Engine/Scene/Component.h"

class Animator;
class CharacterMover;
class Joystick;

// Walks the player's character by the on-screen joystick, relative to the camera, and turns its visual toward
// the way it walks. The animator hears how hard the stick is pushed.
class CharacterLocomotion : public Component {
public:
    Ref<Animator> animator;
    Ref<CharacterMover> characterController;  // the mover of this object when unset
    float walkSpeed = 3;                      // units per second at full deflection
    Ref<Object> characterVisual;              // this object when unset
    bool lookToMovementDirection = true;
    Ref<Joystick> moveJoystick;
    float movementThreshold = 0.1f;  // input strength below which the character stands
    bool canStrafe = false;
    std::string forwardAnimationVar = "Forward";
    std::string strafeAnimationVar = "Strafe";

    // The input strength of this frame: the squared length of the stick's deflection, at most 1.
    float mag = 0;
    Ref<Object> camTransform;
    Vec3 fwd{0};
    Vec3 right{0};
    Vec3 input{0};
    Vec3 move{0};
    Vec3 cameraForward{0};
    float forward = 0;
    float strafe = 0;

    void RecalculateCamera(Object& camera);
    // Cross-fades the animator to that state in 0.3 s.
    void ChangeAnimation(const std::string& animationName);
    void RotateTowardPC();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void MovementAndRotation(float x, float y);
    void RelativeAnimations(float x, float y);
    void MoveAnims(Vec3 direction);
};
