#pragma once

#include <stdexcept>
#include <string>

// A fault in a source file. The message starts with "file:line", as a compiler's does, so that the
// build log leads straight to it.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& place, const std::string& fault)
        : std::runtime_error(place + ": error: " + fault) {}
};
