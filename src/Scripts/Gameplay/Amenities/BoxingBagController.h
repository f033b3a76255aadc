#pragma once

#include "Engine/Scene/Component.h"

class Animator;
class PlayerController;

// The lounge's boxing bag, which thuds and swings whenever it is hit: by a collision, or by someone walking
// into the volume just round it, since the player's mover reports no collisions of its own.
class BoxingBagController : public Component {
public:
    Ref<PlayerController> player;
    Ref<::Animator> animator;  // state "Hit"; optional

private:
    void OnStart() override;
    void OnCollisionEnter(Collider& other) override;
    void OnTriggerEnter(Collider& other) override;

    void Hit();
};
