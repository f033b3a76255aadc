#pragma once

#include <string>

#include "Engine/Scene/Component.h"

// Sets the label of its object to a `Generic` text between a prefix and a postfix when its scene starts,
// in capitals if asked. A key that the tables lack is an error.
class SimpleLocalization : public Component {
public:
    std::string GenericKey;
    std::string prefix;
    std::string postfix;
    bool doCaps = false;

private:
    void OnStart() override;
};
