#pragma once

#include <string>
#include <utility>
#include <vector>

// The base of every event that travels on the bus.
struct GameEvent {
    using Field = std::pair<std::string, std::string>;

    virtual ~GameEvent() = default;
    // The public fields by name, in declaration order, with their values as text, for the bus's trace.
    virtual std::vector<Field> Fields() const { return {}; }
};
