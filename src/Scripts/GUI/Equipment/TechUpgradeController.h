#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

namespace MetricsTypes {
struct technics;
}

// The equipment window: a card for each kind of machine the office has built, the disc printer among them,
// with a speed row and a capacity row that buy the next level for coins or for a video. A bought level goes
// into the machine's `technics` row and every machine of that kind takes it at once.
class TechUpgradeController : public PopupController {
public:
    Ref<Object> techContainer;  // the list's content, parent of the cards
    Template techItemPrefab;    // one upgrade row
    Template techCardPrefab;    // one machine's card, with "Rows" for its two upgrade rows

    // A machine row's level now, its last level and the coins of the step to the next one.
    struct Step {
        int level = 0;
        int last = 0;
        int price = 0;
        bool Offered() const { return level < last; }
    };

    // Rebuilds the list from the tables: before the window shows and after each bought level.
    void UpdateList();
    // The speed or capacity row of a built machine, from its saved levels and the upgrade tables.
    static Step NextStep(const MetricsTypes::technics& levels, bool capacity);
};
