#pragma once

#include "Engine/Scene/Component.h"

// Lets the game draw as often as the screen refreshes, without waiting for its vertical sync.
class LockRemover : public Component {
private:
    void OnCreate() override;
};
