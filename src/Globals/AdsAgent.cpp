/*
 * Passes the game's requests for ads to an advertising SDK and turns the SDK's reports into log
 * lines and a few events. OnStart chooses the SDK and hooks Handle up to it; while none is set,
 * the requests log and go no further. A rewarded video ends in a single event, kept so by a flag
 * that ShowRewardedVideo sets and the first finished or closed report clears.
 */
#include "Globals/AdsAgent.h"

#include <fmt/format.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Globals/HouseAds.h"
#include "Platform/AdsSdk.h"
#include "Platform/Devices.h"

namespace {

void Info(const std::string& text) { Log::Info("[AdsAgent] " + text); }
void Warning(const std::string& text) { Log::Warning("[AdsAgent] " + text); }
void Error(const std::string& text) { Log::Error("[AdsAgent] " + text); }

const char* Answer(bool value) { return value ? "True" : "False"; }

}  // namespace

AdsAgent::AdsAgent() {
    // The settings are read on construction, so the current world must already have its devices by
    // then.
    const Json& settings = World::Current().devices.settings;
    androidAppKey = settings["androidAppKey"].AsText();
    iOSAppKey = settings["iOSAppKey"].AsText();
}

void AdsAgent::OnStart() {
    Info("Start()");
    sdk = World::Current().devices.ads;
    // Without an SDK from the platform, a HouseAds component on the same object takes its place,
    // and the rest of the code sees no difference.
    if (!sdk) sdk = &Owner().GetOrAdd<HouseAds>();
    // Set before Initialize, so that a report made during that call is not lost.
    sdk->onReport = [this](const AdReport& report) { Handle(report); };
    Info("Initializing the advertising SDK");
    sdk->SetTesting(testingMode);
    sdk->Initialize(androidAppKey, {AdKind::Interstitial, AdKind::RewardedVideo});
}

void AdsAgent::OnDestroy() {
    // The callback holds a bare pointer to this agent, and a report that came later would reach a
    // destroyed object.
    if (sdk) sdk->onReport = nullptr;
}

// Only three kinds of report raise an event: an interstitial shown, and a rewarded video finished
// or closed. The others are just logged.
void AdsAgent::Handle(const AdReport& report) {
    using Type = AdReport::Type;
    switch (report.type) {
        case Type::Initialized:
            if (report.errors.empty()) {
                Info("SDK Initialized successfully");
            } else {
                Error(fmt::format("Init errors:\n{}", fmt::join(report.errors, "\n")));
            }
            break;
        case Type::InterstitialLoaded: Info("Interstitial LOADED"); break;
        case Type::InterstitialShown:
            Info("Interstitial SHOWN");
            OnAdsEvent.Raise(AdsStatus::InterstitialShowed);
            break;
        case Type::InterstitialShowFailed: Warning("Interstitial SHOW FAILED"); break;
        case Type::RewardedLoaded: Info("Rewarded LOADED"); break;
        case Type::RewardedShown: Info("Rewarded SHOWN"); break;
        case Type::RewardedFinished:
            Info("Rewarded FINISHED → give reward");
            // The closed report that follows a finished video is not a second outcome.
            if (std::exchange(waitingForReward, false)) OnAdsEvent.Raise(AdsStatus::RewardVideoFinished);
            break;
        case Type::RewardedClosed:
            Info("Rewarded CLOSED");
            // The flag is still set only if no finished report came before, so this means that the
            // player closed the video without earning the reward. After a finished one, the report
            // is logged and nothing more.
            if (std::exchange(waitingForReward, false)) OnAdsEvent.Raise(AdsStatus::RewardVideoClosed);
            break;
        case Type::BannerLoaded: Info(fmt::format("Banner LOADED height={}", report.height)); break;
        case Type::BannerShown: Info("Banner SHOWN"); break;
        case Type::BannerFailed: Warning("Banner FAILED"); break;
    }
}

// Each check that stops the ad logs its own reason. An inactive component only gets a warning, and
// the ad is still tried.
void AdsAgent::ShowInterstitial() {
    Info("ShowInterstitial() called");
    if (!IsAlive()) {
        Error("ERROR: this == null");
        return;
    }
    if (!Owner().IsAlive()) {
        Error("ERROR: the agent's object has been destroyed");
        return;
    }
    if (!IsRunning()) Warning("Component is not active or enabled");
    if (!sdk) {
        Warning("Interstitial not loaded");
        return;
    }
    // Both answers are asked for and logged before either is acted on, so the log shows the whole
    // state even when the first already rules the ad out.
    const bool loaded = sdk->IsLoaded(AdKind::Interstitial);
    const bool showable = sdk->CanShow(AdKind::Interstitial, "default");
    Info(fmt::format("Interstitial IsLoaded={}", Answer(loaded)));
    Info(fmt::format("Interstitial CanShow={}", Answer(showable)));
    if (!loaded) {
        Warning("Interstitial not loaded");
        return;
    }
    if (!showable) {
        Warning("Interstitial cannot show (frequency cap / placement issue?)");
        return;
    }
    Info("Calling AdsSdk.Show()");
    try {
        sdk->Show(AdKind::Interstitial, "default");
        Info("AdsSdk.Show() called successfully");
    } catch (const std::exception& error) {
        Error(std::string("EXCEPTION while showing interstitial: ") + error.what());
    }
}

// Returns true once the video has been asked for, not when it has been watched; the outcome comes
// later through OnAdsEvent. A second call before that outcome is refused.
bool AdsAgent::ShowRewardedVideo() {
    if (waitingForReward) {
        Info("Reward already in progress");
        return false;
    }
    const bool showable = sdk && sdk->CanShow(AdKind::RewardedVideo, "default");
    Info(fmt::format("ShowRewardedVideo(), CanShow={}", Answer(showable)));
    if (!showable) return false;
    // Set before Show, so that an outcome reported during the call itself still finds it.
    waitingForReward = true;
    try {
        sdk->Show(AdKind::RewardedVideo, "default");
    } catch (const std::exception& error) {
        // No outcome is to be expected after a failed start, and a flag left set would refuse
        // every later video.
        waitingForReward = false;
        Error(std::string("EXCEPTION while showing rewarded video: ") + error.what());
        return false;
    }
    return true;
}

void AdsAgent::ShowBannerBottom() {
    Info("ShowBannerBottom() called");
    if (!sdk) return;
    sdk->Show(AdKind::Banner, "default");
    Info("BannerBottom SHOW");
}

void AdsAgent::HideBanner() {
    if (sdk) sdk->HideBanner();
    Info("Banner hidden");
}

bool AdsAgent::IsBannerLoaded() {
    const bool loaded = sdk && sdk->IsLoaded(AdKind::Banner);
    Info(fmt::format("IsBannerLoaded = {}", Answer(loaded)));
    return loaded;
}

// Asks about the placement given, whereas ShowBannerBottom shows the one named default.
bool AdsAgent::CanShowBanner(const std::string& placement) {
    const bool showable = sdk && sdk->CanShow(AdKind::Banner, placement);
    Info(fmt::format("CanShowBanner({}) = {}", placement, Answer(showable)));
    return showable;
}
