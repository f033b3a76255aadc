#pragma once

#include "Engine/Scene/Component.h"

class Image;

// A ring over a place that fills as something there takes its time: a courier on the way, a repair, a game.
class CircleTimerController : public Component {
public:
    Ref<Image> fill;  // a ring-shaped image filled round from the top

    // 0 to 1.
    void SetFillPercent(float prc);
};
