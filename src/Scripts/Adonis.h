#pragma once

#include "Engine/Scene/Component.h"

// The progress reset, the one component of the scene "Rebirth": after a short pause it returns every saved
// variable to its declared default, empties the progress tables, restarts the player record as at a
// launch, and loads the office again, which is rebuilt from the empty progress. The globals stay loaded.
class Adonis : public Component {
public:
    static constexpr float resetDelay = 2;   // seconds after the scene starts
    static constexpr float returnDelay = 1;  // seconds after the wipe

    void ResetProgress();
    void ReturnToGame();

private:
    void OnStart() override;
};
