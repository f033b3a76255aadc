#include "Scripts/Gameplay/Effects/CoinMovement.h"

#include <algorithm>

void CoinMovement::OnFrame() {
    if (elapsedTime >= timeToReachTarget) {
        Owner().Destroy();
        return;
    }
    const float t = elapsedTime / timeToReachTarget;
    const float u = 1 - t;
    // A cubic curve whose last two points are the end, so that it leaves toward the raised point and lands.
    Owner().SetPosition(u * u * u * startPosition + 3 * u * u * t * bezierPoint +
                        3 * u * t * t * endPosition + t * t * t * endPosition);
    Owner().SetLocalScale(glm::mix(Owner().LocalScale(), endScale, std::clamp(t, 0.0f, 1.0f)));
    elapsedTime += Time::Delta();
}
