#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

// The equipment window: a card for each kind of machine the office has built, the disc printer among them,
// with a speed row and a capacity row that buy the next level for coins or for a video. A bought level goes
// into the machine's `technics` row and every machine of that kind takes it at once.
class TechUpgradeController : public PopupController {
public:
    Ref<Object> techContainer;  // the list's content, parent of the cards
    Template techItemPrefab;    // one upgrade row
    Template techCardPrefab;    // one machine's card, with "Rows" for its two upgrade rows

    // Rebuilds the list from the tables: before the window shows and after each bought level.
    void UpdateList();
};
