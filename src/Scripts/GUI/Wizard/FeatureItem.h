#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class Image;
class NewGameCreationController;
class Text;

// A row of the wizard's genre, theme or feature screen: a picture, the name, the work time or the price,
// and a check box. A chosen row is green, a row that cannot be chosen red; a click on a red one gives the
// reason in the wizard's tip.
class FeatureItem : public MegaBehavior {
public:
    enum class ItemType { Feature = 0, Theme = 1, Genre = 2 };

    int ID = 0;          // of the `Genres`, `Themes` or `Key_features` row
    int ExtraID = 0;     // its `key_worker_type`
    int LockedKind = 0;  // a feature that blocks this one; only a template sets it
    Ref<Object> priceBlock, timeBlock;
    Ref<Image> blockBack;
    Ref<NewGameCreationController> newGameCreationController;
    ItemType type = ItemType::Feature;
    Ref<Object> checkboxBlock, checkboxOn, checkboxOff;
    Ref<Text> text, price, time;
    Ref<Image> icon;
    bool isLocked = false;
    bool moneyLocked = false;
    Color colorGray, colorGreen, colorRed;  // of the row
    Color textGray, textGreen, textRed;     // of its name
    float noOutlineText = 0;                // outline widths of the name, layout units
    float outlineText = 0;

    // Chosen rows are green and outlined; locked ones, after that, red.
    void Paint(bool chosen, bool locked, bool outlined);
    void onClick();
};
