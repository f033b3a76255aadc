#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/AdsSdk.h"

class Image;
class Text;

// The game's own adverts, shown where the device has no advertising network: a full-screen interstitial
// with a tip of the studio, which the player may close at once, at most one in `interstitialGap`; a
// rewarded video with a countdown, which pays when it runs out and may be closed earlier for nothing; and a
// banner at the bottom edge. Game time stands still while an advert covers the screen, which takes every
// press.
class HouseAds : public Component, public AdsSdk {
public:
    enum class Cover { None, Interstitial, RewardedVideo };

    float interstitialGap = 180;  // seconds of real time from one interstitial to the next
    float videoSeconds = 5;       // real seconds that a rewarded video runs
    int bannerHeight = 150;       // layout units

    Cover Covering() const { return covering; }
    // Real seconds until the running video pays; 0 when none runs.
    float SecondsLeft() const { return covering == Cover::RewardedVideo ? secondsLeft : 0; }
    bool IsBannerShown() const { return bannerShown; }
    // The full-screen advert and the banner, once one has been shown; each is hidden while not in use.
    Object* Screen() const { return screen.Get(); }
    Object* Banner() const { return banner.Get(); }
    // The player's close button: ends an interstitial, or a video before its end without reward.
    void Close();

    void SetTesting(bool testing) override { testingMode = testing; }
    void Initialize(const std::string& appKey, const std::vector<AdKind>& kinds) override;
    bool IsLoaded(AdKind kind) const override;
    bool CanShow(AdKind kind, const std::string& placement) const override;
    void Show(AdKind kind, const std::string& placement) override;
    void HideBanner() override;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void CoverWith(Cover advert);
    void Uncover();
    void BuildScreen();
    void BuildBanner();
    void ShowCountdown();

    bool initialized = false;
    bool testingMode = false;
    Cover covering = Cover::None;
    float secondsLeft = 0;
    double lastInterstitial = -1e9;  // real time
    float scaleBefore = 1;           // game time's, restored when the advert goes
    bool bannerShown = false;
    int tipsShown = 0;

    Ref<Object> screen;
    Ref<Object> banner;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> body;
    Ref<Text> countdown;
};
