/*
 * Turns a player event into text fields, spelling the name out literally since `EventName` has one
 * value.
 */
#pragma once

#include "Globals/Events/GameEvent.h"

// Something that happened to the player.
struct PlayerEvent : GameEvent {
    enum class EventName { NewLevel = 0 };

    EventName name = EventName::NewLevel;
    int level = 0;

    std::vector<Field> Fields() const override {
        return {{"name", "NewLevel"}, {"level", std::to_string(level)}};
    }
};
