#include "Content/Game.h"

#include "Content/Scenes/Desks.h"
#include "Content/Scenes/FoodTemplates.h"
#include "Content/Scenes/Globals.h"
#include "Content/Scenes/MainOffice.h"

void RegisterGame() {
    RegisterGlobals();
    RegisterMainOffice();
    RegisterDeskTemplates();
    RegisterFoodTemplates();
}
