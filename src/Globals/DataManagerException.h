#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// What a database manager refuses, with its fixed English message. `rowID` names the row that was asked
// for, where there was one.
class DataManagerException : public std::runtime_error {
public:
    DataManagerException() : std::runtime_error("DataManagerException") {}
    explicit DataManagerException(const std::string& message) : std::runtime_error(message) {}
    DataManagerException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), innerException(std::move(inner)) {}
    DataManagerException(const std::string& message, int rowID) : std::runtime_error(message), rowID(rowID) {}

    int rowID = 0;
    std::exception_ptr innerException;
};
