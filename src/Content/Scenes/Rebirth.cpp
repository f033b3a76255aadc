/*
 * Registers a scene whose builder creates a single object carrying `Adonis`.
 */
#include "Content/Scenes/Rebirth.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Adonis.h"

void RegisterRebirth() {
    RegisterScene("Rebirth", [] { Object::Create("Adonis").Add<Adonis>(); });
}
