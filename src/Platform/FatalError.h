#pragma once

#include <stdexcept>

// A failure that the game cannot play on from, such as a save that cannot be written. The engine lets it
// pass through every component, and the program prints its one line and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
