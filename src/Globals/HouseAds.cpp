#include "Globals/HouseAds.h"

#include "Engine/Scene/Time.h"

void HouseAds::Initialize(const std::string&, const std::vector<AdKind>&) {
    initialized = true;
    Report({AdReport::Type::Initialized});
    Report({AdReport::Type::InterstitialLoaded});
    Report({AdReport::Type::RewardedLoaded});
}

bool HouseAds::IsLoaded(AdKind) const { return initialized; }

bool HouseAds::CanShow(AdKind kind, const std::string&) const {
    if (!initialized) return false;
    switch (kind) {
        case AdKind::Interstitial:
            return covering == Cover::None && Time::UnscaledNow() - lastInterstitial >= interstitialGap;
        case AdKind::RewardedVideo: return covering == Cover::None;
        case AdKind::Banner: return true;
    }
    return false;
}

void HouseAds::Show(AdKind kind, const std::string& placement) {
    if (!CanShow(kind, placement)) {
        if (kind == AdKind::Interstitial) Report({AdReport::Type::InterstitialShowFailed});
        if (kind == AdKind::Banner) Report({AdReport::Type::BannerFailed});
        return;
    }
    switch (kind) {
        case AdKind::Interstitial:
            lastInterstitial = Time::UnscaledNow();
            CoverWith(Cover::Interstitial);
            Report({AdReport::Type::InterstitialShown});
            break;
        case AdKind::RewardedVideo:
            secondsLeft = videoSeconds;
            CoverWith(Cover::RewardedVideo);
            Report({AdReport::Type::RewardedShown});
            break;
        case AdKind::Banner:
            bannerShown = true;
            Report({.type = AdReport::Type::BannerLoaded, .height = bannerHeight});
            Report({AdReport::Type::BannerShown});
            break;
    }
}

void HouseAds::Close() {
    const Cover closed = covering;
    Uncover();
    if (closed == Cover::RewardedVideo) Report({AdReport::Type::RewardedClosed});
}

void HouseAds::OnFrame() {
    if (covering != Cover::RewardedVideo) return;
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0) return;
    Uncover();
    Report({AdReport::Type::RewardedFinished});
    Report({AdReport::Type::RewardedClosed});
}

void HouseAds::OnDestroy() { Uncover(); }

void HouseAds::CoverWith(Cover advert) {
    scaleBefore = Time::Scale();
    covering = advert;
    Time::SetScale(0);
}

void HouseAds::Uncover() {
    if (covering == Cover::None) return;
    covering = Cover::None;
    Time::SetScale(scaleBefore);
}
