#pragma once

#include "Engine/Scene/Component.h"

// The lounge's table football, on while a worker plays at it.
class TableFootballController : public Component {
public:
    bool isActive = false;

    void SetEnabledDisabled(bool enable) { isActive = enable; }
};
