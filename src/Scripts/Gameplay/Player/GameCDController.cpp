/*
 * Writes a disc's sprite and number into its widgets, skipping whichever is unset.
 */
#include "Scripts/Gameplay/Player/GameCDController.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

void GameCDController::ChangeIcon(const std::string& image) {
    if (icon) icon->sprite = image;
}

void GameCDController::ChangeAmount(int qnt) {
    if (amount) amount->text = std::to_string(qnt);
}
