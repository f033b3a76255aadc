#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Event.h"
#include "Globals/Mega/MegaBehavior.h"

class AdsSdk;
struct AdReport;

// The game's one gateway to advertising: it starts the provider, shows interstitials and rewarded videos
// when the provider can, and tells the game what came of them through `OnAdsEvent`. Without an advertising
// network on the device it shows the game's house adverts. Every step goes to the log, marked "[AdsAgent] ".
class AdsAgent : public MegaBehavior {
public:
    enum class AdsStatus { InterstitialShowed = 0, RewardVideoFinished = 1, RewardVideoClosed = 2 };

    std::string androidAppKey;  // the only key passed to the provider
    std::string iOSAppKey;
    bool testingMode = false;
    // A rewarded video was started and has not yet ended.
    bool waitingForReward = false;
    // Each listener hears every status raised while it listens.
    Event<AdsStatus> OnAdsEvent;

    AdsAgent();

    void ShowInterstitial();
    // Whether a video was started. When it was not, no status will come for this request, so the caller
    // stops listening at once; otherwise exactly one status, finished or closed, ends it.
    bool ShowRewardedVideo();
    void ShowBannerBottom();
    void HideBanner();
    bool IsBannerLoaded();
    bool CanShowBanner(const std::string& placement);

    // The provider in use once the agent has started: the device's network or the house adverts.
    AdsSdk* Provider() const { return sdk; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void Handle(const AdReport& report);

    AdsSdk* sdk = nullptr;
};
