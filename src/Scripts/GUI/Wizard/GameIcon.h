#pragma once

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class NewGameCreationController;

// One of the covers offered on the wizard's last screen; the chosen one wears the selector.
class GameIcon : public MegaBehavior {
public:
    Ref<NewGameCreationController> newGameCreationController;
    Ref<Object> selector;
    int ID = 0;  // a `Game_pictures` id

    void SelectGameIcon();
};
