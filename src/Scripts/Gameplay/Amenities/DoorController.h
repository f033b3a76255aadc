#pragma once

#include "Engine/Scene/Component.h"

class Animator;

// Sliding doors that open while anyone stands in their volume and close behind the last one to leave.
class DoorController : public Component {
public:
    int workersInside = 0;
    Ref<::Animator> animator;  // states "DoorsOpen" and "DoorsClose"

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
