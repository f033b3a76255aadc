/*
 * Looks along the camera's forward direction rather than at its position, so such objects all stay
 * parallel to the screen.
 */
#include "Scripts/Gameplay/Effects/Billboard.h"

#include "Engine/Render/Camera.h"

void Billboard::OnLateFrame() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    const Object& camera = mainCamera->Owner();
    Owner().LookAt(Owner().Position() + camera.Forward(), camera.Up());
}
