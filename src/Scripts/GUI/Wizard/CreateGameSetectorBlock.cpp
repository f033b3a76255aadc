/*
 * Fills a platform or model button from its row and decides whether a click may reach the wizard.
 * Fill stores the licence price and the lock, and Allowed judges later clicks by these stored
 * values, so Fill has to run before the button is used and again when its row or the hired staff
 * change.
 */
#include "Scripts/GUI/Wizard/CreateGameSetectorBlock.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"
#include "Scripts/PlayerData.h"

void CreateGameSetectorBlock::Fill(int rowID) {
    const DictTypes::Platforms& row = newGameController->PlatformRow(rowID);
    priceValue = row.license_price;
    if (price) price->text = std::to_string(priceValue);
    if (cdPrice) cdPrice->text = std::to_string(row.disc_price);
    // The lock follows the row that the button shows, which a model button changes.
    const int needed = row.worker_type_needed;
    // A needed type of 0 means that no worker is required, so such a row is never locked.
    isLocked = needed != 0 && !newGameController->IsHired(needed);
    // A locked button shows the worker it waits for instead of its prices: the words would lie over them.
    if (priceBlock) priceBlock->SetActive(!isLocked && priceValue != 0);
    if (freeBlock) freeBlock->SetActive(!isLocked && priceValue == 0);
    if (cdPriceBlock) cdPriceBlock->SetActive(!isLocked);
    if (workerBlock) workerBlock->SetActive(isLocked);
    // The worker's name and face keep their old values on an open button, where their block is
    // hidden.
    if (!isLocked) return;
    if (workerTypeName) workerTypeName->text = newGameController->RoleName(needed);
    if (workerIcon) workerIcon->sprite = newGameController->RolePortrait(needed);
}

bool CreateGameSetectorBlock::Allowed() {
    // A balance equal to the price is enough: with a licence of 500, 499 coins are refused and 500
    // pass. A free licence skips the check.
    if (priceValue > 0 && G::O->PlayerData->money < priceValue) {
        if (Animator* shake = priceBlock ? priceBlock->Get<Animator>() : nullptr) {
            shake->Rebind();
            shake->Play("MoneyBarShacking");
        }
        return false;
    }
    return !isLocked;
}

void CreateGameSetectorBlock::OnClickPlatform() {
    // A platform button passes its platform value; with PlatformType at 0 the row id is passed
    // instead.
    if (Allowed()) newGameController->SelectPlatform(PlatformType > 0 ? PlatformType : ID);
}

void CreateGameSetectorBlock::OnClickModel() {
    if (Allowed()) newGameController->SelectModel(PlatformType > 0 ? PlatformType : ID);
}
