/*
 * Creates the coin and gives its CoinMovement the whole path, which that component then follows by
 * itself.
 */
#include "Scripts/Gameplay/Effects/FlyCoin.h"

#include "Scripts/Gameplay/Effects/CoinMovement.h"

void FlyCoin::TossCoin() {
    if (!target || !coinPrefab) return;
    const Vec3 start = Owner().Position() + Vec3(0, startHeight, 0);
    const Vec3 end = target->Position() + Vec3(0, targetHeight, 0);
    Object& coin = Instantiate(coinPrefab, start, noRotation);
    auto& movement = coin.Add<CoinMovement>();
    movement.target = target;
    movement.startPosition = start;
    movement.endPosition = end;
    movement.timeToReachTarget = timeToReachTarget;
    // The curve is pulled toward this point without reaching it: its weight, 3 * u * u * t, peaks
    // at 4/9.
    movement.bezierPoint = (start + end) / 2.0f + Vec3(0, startHeight, 0);
    movement.endScale = Vec3(endScale);
}
