#pragma once

#include <string>

#include "Scripts/Gameplay/Player/ItemController.h"

class Image;
class Text;

// A printed game disc: an item that shows its game's icon and knows what the bank truck pays for it. The
// printer's queue uses the same piece for its icons, with a number of copies.
class GameCDController : public ItemController {
public:
    Ref<Image> icon;
    Ref<Text> amount;
    int price = 0;  // coins

    // Shows the sprite at that resource path.
    void ChangeIcon(const std::string& image);
    void ChangeAmount(int qnt);
    void ChangeProce(int pr) { price = pr; }
};
