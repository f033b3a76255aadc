#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"

// Tosses a coin from above its object to its target in a short arc.
class FlyCoin : public Component {
public:
    Ref<Object> target;
    Template coinPrefab;
    float timeToReachTarget = 0.5f;  // seconds
    float startHeight = 1;           // units above this object where the coin leaves, and of the arc's rise
    float targetHeight = 0.1f;       // units above the target where it lands
    float endScale = 0.003f;

    void TossCoin();
};
