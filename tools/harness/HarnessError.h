#pragma once

#include <stdexcept>

// Something that a player could not do, or an error that the game logged and nobody expected. A test fails on
// it with its message.
class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An error that the game logged and nobody expected: a fault of the game, never of the player's moves.
class LoggedError : public HarnessError {
public:
    using HarnessError::HarnessError;
};
