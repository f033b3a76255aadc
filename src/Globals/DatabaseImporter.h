#pragma once

#include <string>

#include "Engine/Scene/Component.h"

// The boot scene's one task: adopt the save of an older release, a "data.db", once, and then load "Main".
// The first of three places that holds one is copied to "metrics.bytes" in the persistent folder while no
// such file exists; an existing save is never touched. A copy that fails leaves no save behind, and the
// start goes on.
class DatabaseImporter : public Component {
public:
    // Where the system keeps the private folders of applications; the older release's package name, from
    // the operator's settings, names one of them.
    std::string otherApplicationsFolder = "/data/data";

private:
    void OnStart() override;
    void Adopt(const std::string& source, const std::string& save);
};
