#pragma once

#include "Engine/Scene/System.h"

// Runs the layout groups, the innermost first, until they agree; at the end of each frame and before the
// pointer is handed out. A frame in which nothing changed only compares what each group saw last.
class UiLayout : public System {
public:
    UiLayout() : System(Phase::Layout) {}

    void Update() override;
};
