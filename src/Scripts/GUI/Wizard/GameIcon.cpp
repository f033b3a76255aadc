/*
 * Hands this cover's ID to the wizard, which marks it chosen and redraws.
 */
#include "Scripts/GUI/Wizard/GameIcon.h"

#include "Scripts/GUI/Wizard/NewGameCreationController.h"

void GameIcon::SelectGameIcon() { newGameCreationController->ChooseIcon(ID); }
