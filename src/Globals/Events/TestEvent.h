#pragma once

#include "Globals/Events/GameEvent.h"

// An event for trying the bus out.
struct TestEvent : GameEvent {
    std::string phase = "began";

    std::vector<Field> Fields() const override { return {{"phase", phase}}; }
};
