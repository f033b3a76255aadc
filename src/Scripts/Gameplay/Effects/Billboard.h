#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

class Camera;

// Keeps its object's face toward the camera.
class Billboard : public Component {
public:
    Ref<Camera> mainCamera;  // the main one when unset

private:
    void OnLateFrame() override;
};
