#pragma once

#include "Engine/Scene/Component.h"

class Animator;
class PlayerController;

// The lounge's boxing bag, which thuds and swings whenever it is hit.
class BoxingBagController : public Component {
public:
    Ref<PlayerController> player;
    Ref<::Animator> animator;  // state "Hit"; optional

private:
    void OnStart() override;
    void OnCollisionEnter(Collider& other) override;
};
