#pragma once

#include <string>

// One declared row of the `Variables` table and its default.
struct DataVariableInitializer {
    std::string name;
    double number = 0;
    std::string text;
};
