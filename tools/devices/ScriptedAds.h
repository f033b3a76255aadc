#pragma once

#include "Platform/AdsSdk.h"

// An advertising network that draws nothing. An interstitial is over at once; a rewarded video runs until
// the test ends it.
class ScriptedAds : public AdsSdk {
public:
    bool available = true;  // false refuses every advert
    int interstitialsShown = 0;
    bool videoPlaying = false;

    void FinishVideo() {
        if (videoPlaying) Report({AdReport::Type::RewardedFinished});
        CloseVideo();
    }
    void CloseVideo() {
        if (!videoPlaying) return;
        videoPlaying = false;
        Report({AdReport::Type::RewardedClosed});
    }

    void SetTesting(bool) override {}
    void Initialize(const std::string&, const std::vector<AdKind>&) override {
        Report({AdReport::Type::Initialized});
    }
    bool IsLoaded(AdKind) const override { return available; }
    bool CanShow(AdKind, const std::string&) const override { return available; }
    void Show(AdKind kind, const std::string&) override {
        if (kind == AdKind::Interstitial) {
            ++interstitialsShown;
            Report({AdReport::Type::InterstitialShown});
        } else if (kind == AdKind::RewardedVideo) {
            videoPlaying = true;
            Report({AdReport::Type::RewardedShown});
        }
    }
    void HideBanner() override {}
};
