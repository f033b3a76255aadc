#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// What a text lookup refuses, with its fixed English message.
class LocalizationManagerException : public std::runtime_error {
public:
    LocalizationManagerException() : std::runtime_error("LocalizationManagerException") {}
    explicit LocalizationManagerException(const std::string& message) : std::runtime_error(message) {}
    LocalizationManagerException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    // The failure that led to this one, if any.
    std::exception_ptr innerException;
};
