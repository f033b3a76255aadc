#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"

// The trail of footprints along the walking route from the player to where the tutorial leads, round the
// price signs on offer that lie between. A route that cannot be found leaves the last trail as it was.
class PathDrawer : public Component {
public:
    static constexpr float footprintSpacing = 0.7f;  // units between two footprints

    Ref<Object> target;  // where the trail leads
    Ref<Object> agent;   // where it starts: the player
    Template footprintPrefab;
    std::vector<Ref<Object>> instantiatedFootprints;

    void DrawPathToTarget();
    void ClearPath();

private:
    // A keyboard player draws the trail again with the space bar.
    void OnFrame() override;
};
