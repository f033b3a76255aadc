#pragma once

#include "Engine/Scene/Component.h"

// Destroys its object a while after it starts, as a passing effect does.
class DestroyMe : public Component {
public:
    float timeToLive = 5;  // seconds of game time

    // Also for a scene to bind.
    void DestroyMyself() { Owner().Destroy(); }

private:
    void OnStart() override { Invoke(&DestroyMe::DestroyMyself, timeToLive); }
};
