#pragma once

#include <string>

#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "harness/Harness.h"

// For the tests of other parts of the office: a new save's office opens the tutorial's first card a second
// after it starts, and later cards come at the tutorial's events; each covers the joystick until closed.

inline const std::string tutorialOkButton = "TutorialCard/Panel/Body/OkButton";

// Waits up to `seconds` for the first card and closes it as a player would.
inline void CloseFirstTutorialCard(Harness& game, float seconds = 2) {
    for (float waited = 0; waited < seconds && !game.Visible(tutorialOkButton); waited += 0.05f)
        game.Play(0.05f);
    if (!game.Visible(tutorialOkButton)) return;
    game.Tap(tutorialOkButton);
    game.Play(1.2f);
}

// Closes the first card and brings the tutorial to its last step, at which no event shows a card, with the
// first card's marker taken away.
inline void LeaveTutorial(Harness& game) {
    CloseFirstTutorialCard(game);
    G::O->Metrics->SetVariable("tutorial_step", 11);
    Tutorial::tutorialStep = 11;
    Tutorial::ClearMarkers();
}
