#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

// A tossed coin: it arcs over a raised middle point to a place fixed at the toss, shrinking on the way, and
// is gone when it gets there.
class CoinMovement : public Component {
public:
    Ref<Object> target;           // not followed: the end was fixed at the toss
    float timeToReachTarget = 1;  // seconds
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    Vec3 bezierPoint{0};
    Vec3 endScale{0.1f};
    float elapsedTime = 0;

    void SetEndScale(float value) { endScale = Vec3(value); }

private:
    void OnFrame() override;
};
