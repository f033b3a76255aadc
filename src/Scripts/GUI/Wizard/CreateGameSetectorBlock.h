#pragma once

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class Image;
class NewGameCreationController;
class Text;

// A platform or model button of the wizard: its name, picture, licence and disc price, and, while the
// studio lacks the worker that it needs, that worker's face in place of its prices. A click that the balance
// cannot pay for shakes the price; a locked one does nothing.
class CreateGameSetectorBlock : public MegaBehavior {
public:
    Ref<Text> itemName;
    Ref<Text> price;
    Ref<Object> priceBlock;  // with an animator; shown for a licence above 0
    Ref<Object> freeBlock;   // shown for a free one
    Ref<Image> icon;
    Ref<Image> blockBase;
    Ref<NewGameCreationController> newGameController;
    Ref<Image> workerIcon;
    Ref<Text> workerTypeName;
    Ref<Text> cdPrice;         // coins for one disc
    Ref<Object> cdPriceBlock;  // the disc price's pill
    Ref<Object> workerBlock;   // the needed worker is missing
    int ID = 0;                // a `Platforms` id
    int PlatformType = 0;      // the platform value of a platform button, 0 on a model button
    int priceValue = 0;        // the licence
    bool isLocked = false;

    // Fills the button from a `Platforms` row: price, disc price and the lock of its needed worker.
    void Fill(int rowID);
    void OnClickPlatform();
    void OnClickModel();

private:
    // Shakes the price when the balance is short; tells whether the click may go on.
    bool Allowed();
};
