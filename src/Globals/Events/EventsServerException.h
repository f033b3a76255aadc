#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// What the event bus throws when it is set up wrongly.
class EventsServerException : public std::runtime_error {
public:
    EventsServerException() : std::runtime_error("Events server error") {}
    explicit EventsServerException(const std::string& message) : std::runtime_error(message) {}
    EventsServerException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner(std::move(inner)) {}

    // The failure that led to this one, if any.
    std::exception_ptr inner;
};
