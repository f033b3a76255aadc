#include "Scripts/GUI/Popups/RewardedVideo.h"

#include <memory>

#include "Globals/AdsAgent.h"
#include "Globals/Global.h"

bool RewardedVideo::Show(const std::function<void()>& reward) {
    if (!G::O || !G::O->AdsAgent) return false;
    AdsAgent& agent = *G::O->AdsAgent;
    // The agent tells of one video at a time, so the first outcome after this start is this video's.
    if (agent.waitingForReward) return false;
    auto listener = std::make_shared<int>(-1);
    *listener = agent.OnAdsEvent.Listen(agent, [&agent, listener, reward](AdsAgent::AdsStatus status) {
        if (status == AdsAgent::AdsStatus::InterstitialShowed) return;
        agent.OnAdsEvent.Remove(*listener);
        if (status == AdsAgent::AdsStatus::RewardVideoFinished) reward();
    });
    // No status comes for a video that did not start.
    if (agent.ShowRewardedVideo()) return true;
    agent.OnAdsEvent.Remove(*listener);
    return false;
}
