#include "Content/Game.h"

#include "Content/Animations/UiAnimations.h"
#include "Content/Scenes/Globals.h"
#include "Content/Scenes/MainOffice.h"
#include "Content/Scenes/Rebirth.h"

void RegisterGame() {
    RegisterGlobals();
    RegisterUiAnimations();
    RegisterMainOffice();
    RegisterRebirth();
}
