#pragma once

#include <functional>
#include <string>
#include <vector>

enum class AdKind { Interstitial, RewardedVideo, Banner };

// What a provider of adverts tells the game, always on the main thread.
struct AdReport {
    enum class Type {
        Initialized,
        InterstitialLoaded,
        InterstitialShown,
        InterstitialShowFailed,
        RewardedLoaded,
        RewardedShown,
        RewardedFinished,  // followed by `RewardedClosed`
        RewardedClosed,
        BannerLoaded,
        BannerShown,
        BannerFailed
    };

    Type type;
    std::vector<std::string> errors;  // of `Initialized`
    int height = 0;                   // of `BannerLoaded`
};

// A provider of adverts: an advertising network, or the game's own house adverts.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void SetTesting(bool testing) = 0;
    virtual void Initialize(const std::string& appKey, const std::vector<AdKind>& kinds) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual bool CanShow(AdKind kind, const std::string& placement) const = 0;
    // A banner appears at the bottom edge.
    virtual void Show(AdKind kind, const std::string& placement) = 0;
    virtual void HideBanner() = 0;

    std::function<void(const AdReport&)> onReport;

protected:
    void Report(const AdReport& report) const {
        if (onReport) onReport(report);
    }
};
