#include "Content/Game.h"

#include "Content/Scenes/Desks.h"
#include "Content/Scenes/MainOffice.h"
#include "Engine/Scene/SceneManager.h"

void RegisterGame() {
    RegisterMainOffice();
    RegisterDeskTemplates();
    // The boot scene goes straight to the office until the framework's start-up hops are in.
    RegisterScene("Boot", [] { SceneManager::Current().Load("Main Office"); });
}
