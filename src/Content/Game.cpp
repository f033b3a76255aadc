/*
 * Calls the registration function of each content module in turn and keeps no state of its own. A
 * new module needs its call added here.
 */
#include "Content/Game.h"

#include "Content/Animations/UiAnimations.h"
#include "Content/Scenes/Amenities.h"
#include "Content/Scenes/Desks.h"
#include "Content/Scenes/DiscSales.h"
#include "Content/Scenes/FoodTemplates.h"
#include "Content/Scenes/Globals.h"
#include "Content/Scenes/Helper.h"
#include "Content/Scenes/MainOffice.h"
#include "Content/Scenes/Rebirth.h"
#include "Content/Scenes/Staff.h"
#include "Content/Scenes/Tutorial.h"

void RegisterGame() {
    RegisterGlobals();
    // Puts the "Button" animation set in place before the scene and template functions below run.
    RegisterUiAnimations();
    RegisterMainOffice();
    RegisterRebirth();
    RegisterFoodTemplates();
    RegisterDeskTemplates();
    RegisterStaff();
    RegisterHelper();
    RegisterTutorialTemplates();
    RegisterDiscTemplates();
    RegisterAmenityTemplates();
}
