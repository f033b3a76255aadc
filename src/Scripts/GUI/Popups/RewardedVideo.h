#pragma once

#include <functional>

// A rewarded video that a window asks for on the player's behalf. The promise belongs to the request, not to
// the window: it is kept with the advertising agent, so a video that ends after its window was closed or
// rebuilt still pays its reward, once, and a video closed early or never started pays nothing.
class RewardedVideo {
public:
    // Starts a video that runs `reward` when it is watched to the end. Whether a video started: while one
    // plays, or when none can be shown, nothing is promised.
    static bool Show(const std::function<void()>& reward);
};
