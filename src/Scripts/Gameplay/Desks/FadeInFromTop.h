#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

// Drops the parts of a newly bought desk into place from above, one after another, each settling on a
// damped spring.
class FadeInFromTop : public Component {
public:
    float delayMultiplier = 0.5f;
    float fallSpeed = 0.3f;  // seconds of the spring's smoothing
    std::vector<Vec3> originalPositions;
    std::vector<Ref<Object>> children;
    std::vector<Vec3> velocities;

private:
    void OnStart() override;
    Routine DropAll();
    Routine Fall(int index);
    static float CalculateDelay(Vec3 startPosition, Vec3 endPosition);
};
