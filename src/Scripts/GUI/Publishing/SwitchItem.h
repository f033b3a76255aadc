#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class PublishingController;

// A two-state icon: a bug that is still open or fixed, with a tick on a fixed one, in the publishing
// window's bug check; a lit or unlit pip on the main screen. On the bug check its zoom animation calls
// `Reveal` at the moment the result shows.
class SwitchItem : public MegaBehavior {
public:
    Ref<Object> checkIcon;     // the tick of a fixed bug
    std::string itemActive;    // sprite of an open bug, or of a lit pip
    std::string itemInactive;  // sprite of a fixed bug, or of an unlit pip
    bool isFixed = false;
    Ref<PublishingController> publishingController;  // set on the bug check's items only

    void Reveal();

private:
    void OnCreate() override;
};
