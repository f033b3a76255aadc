/*
 * Taps OK and plays 1.2 seconds between taps, ten times at most.
 */
#include "Cards.h"

#include <string>

#include "harness/Harness.h"

void CloseCards(Harness& game) {
    const std::string ok = "TutorialCard/Panel/Body/OkButton";
    for (int i = 0; i < 10 && game.Visible(ok); ++i) {
        game.Tap(ok);
        game.Play(1.2f);
    }
}
