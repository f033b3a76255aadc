#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Text;

// The month's takings of the studio's three newest published games, paid into the balance as the window
// opens. Every opening pays again, and each payment of a game is its full income divided by the number of
// times it has been paid, so an old game earns less and less.
class MonthlyStatsWindow : public PopupController {
public:
    Template gameStatsItemPrefab;
    Ref<Object> gameStatsContainer;
    Ref<Text> totalText;       // set in the layout
    Ref<Text> totalValueText;  // the sum paid
    Ref<Text> monthText;       // the month that ended, in the player's language
    Ref<Object> emptyNote;     // shown while no game has been published

    static constexpr int gamesShown = 3;

private:
    void OnStart() override;
};
