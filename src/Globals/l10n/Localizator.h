#pragma once

#include <string>

#include "Globals/Mega/MegaObject.h"

// Fills the label of its object with a `Generic` text when its scene starts. A key that the tables lack
// leaves the label as it was and is logged as a warning.
class Localizator : public MegaObject {
public:
    std::string genericTextID;  // a `Generic` key

    // Also for a label whose key has changed.
    void Localize();

private:
    void OnStart() override { Localize(); }
};
