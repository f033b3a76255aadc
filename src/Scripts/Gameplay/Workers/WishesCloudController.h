#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

// The thought cloud over a seated worker's head: the food or drink that it wishes for, the toilet or a
// fire. One icon shows at a time; each food icon is named like the food's `prefab`.
class WishesCloudController : public Component {
public:
    std::vector<Ref<Object>> food;
    Ref<Object> toiletIcon;
    Ref<Object> fireIcon;

    // Shows the food icon of that name and hides every other icon; the empty name hides all food.
    void SetFood(const std::string& prefabName);
    void SetToiletOnOff(bool enabled);
    void SetFireOnOff(bool enabled);
};
