/*
 * Plays built-in adverts behind the `AdsSdk` interface and reports their progress as `AdReport`
 * values. `Show` asks `CanShow` first, then either covers the screen through `CoverWith` or
 * reveals the banner. `covering` is the central state: it decides whether another full-screen
 * advert may start, whether `OnFrame` counts down and whether `Uncover` has a time scale to
 * restore. The screen and the banner are built on first use, kept across scene loads and
 * afterwards only hidden or shown, until `OnDestroy` removes them.
 */
#include "Globals/HouseAds.h"

#include <cmath>
#include <string>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Platform/Devices.h"

namespace {

constexpr Color panelColor = Rgb(0x2B3566);
constexpr Color rimColor = Rgb(0x5A6BB8);
constexpr Color quietText = Rgb(0xB9C3F0);
constexpr Color coinColor = Rgb(0xFFC83D);
constexpr Color closeColor = Rgb(0xF0605D);
constexpr Color videoColor = Rgb(0x45A8F5);
constexpr Color goColor = Rgb(0x4CC764);
constexpr int drawnAboveAll = 1000;  // the canvas's sort order: over every window of the game

struct Words {
    const char* english;
    const char* russian;
};

// What the interstitials tell the player, in turn.
constexpr Words tips[] = {
    {"Hire a helper: he carries food and drinks to your workers while you make games.",
     "Наймите помощника: он носит еду и напитки работникам, пока вы делаете игры."},
    {"A tester finds the bugs before the critics do, and a better game sells more discs.",
     "Тестировщик находит баги раньше критиков, а хорошая игра продаёт больше дисков."},
    {"Upgrade your machines: quicker coffee means happier coders.",
     "Улучшайте автоматы: чем быстрее кофе, тем довольнее программисты."},
    {"Free coins wait in the store every hour.", "Каждый час в магазине вас ждут бесплатные монеты."},
};
constexpr Words tipTitle = {"Studio tip", "Совет студии"};
constexpr Words videoTitle = {"Your reward is coming", "Награда уже в пути"};
constexpr Words videoBody = {
    "Watch to the end to get it.\nClosing now gives nothing.",
    "Досмотрите до конца, чтобы её получить.\nЕсли закрыть сейчас, награды не будет."};
constexpr Words continueText = {"Continue", "Продолжить"};
constexpr Words bannerText = {"Gold Master: build your dream studio", "Gold Master: студия вашей мечты"};

// The language is looked up at each call, so the title and tip set in `CoverWith` follow the
// language of that moment.
const char* Say(const Words& words) {
    return World::Current().devices.language == Language::Russian ? words.russian : words.english;
}

Object& Element(Object& parent, const std::string& name, const Placement& placement) {
    Object& element = parent.AddChild(name);
    element.Add<RectTransform>(placement);
    return element;
}

// Fills the parent.
constexpr Placement stretched{.anchorMin = Vec2(0), .anchorMax = Vec2(1), .size = Vec2(0)};

// The text shrinks to fit `size`, so the longer of two translations stays inside the same box.
Text& Label(Object& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize, Color color) {
    return Element(parent, name, {.position = position, .size = size})
        .Add<Text>(Text::Options{.fontSize = fontSize, .color = color, .shrinkToFit = true});
}

}  // namespace

void HouseAds::Initialize(const std::string&, const std::vector<AdKind>&) {
    // Set before the reports, so that a listener which asks `CanShow` straight away already gets a
    // usable answer.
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
            // With a gap of 180, an interstitial shown at second 100 blocks the next until second
            // 280. The first passes because `lastInterstitial` starts far in the past.
            return covering == Cover::None && Time::UnscaledNow() - lastInterstitial >= interstitialGap;
        case AdKind::RewardedVideo: return covering == Cover::None;
        // Allowed even under a full-screen advert, since the banner's canvas sorts one step below
        // that advert's.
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
            // Stamped when the advert appears, so the gap runs from one start to the next and
            // includes the time spent on screen.
            lastInterstitial = Time::UnscaledNow();
            CoverWith(Cover::Interstitial);
            Report({AdReport::Type::InterstitialShown});
            break;
        case AdKind::RewardedVideo:
            // Has to come before `CoverWith`, which writes the countdown from it; otherwise the
            // first text would show the previous video's remainder.
            secondsLeft = videoSeconds;
            CoverWith(Cover::RewardedVideo);
            Report({AdReport::Type::RewardedShown});
            break;
        case AdKind::Banner:
            if (!banner) BuildBanner();
            banner->SetActive(true);
            bannerShown = true;
            Report({.type = AdReport::Type::BannerLoaded, .height = bannerHeight});
            Report({AdReport::Type::BannerShown});
            break;
    }
}

void HouseAds::HideBanner() {
    bannerShown = false;
    if (banner) banner->SetActive(false);
}

void HouseAds::Close() {
    // Remembered first because `Uncover` resets `covering`. With nothing on screen this is None,
    // and the call changes and reports nothing.
    const Cover closed = covering;
    Uncover();
    if (closed == Cover::RewardedVideo) Report({AdReport::Type::RewardedClosed});
}

void HouseAds::OnFrame() {
    if (covering != Cover::RewardedVideo) return;
    // Unscaled time is essential: `CoverWith` has set the game's time scale to 0, so a scaled
    // delta would never bring the countdown to its end.
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0) return ShowCountdown();
    // Uncovering before the reports lets a listener find game time restored and `CanShow` open
    // again. Finished goes out before Closed, so the reward is known by the time the closing is
    // heard.
    Uncover();
    Report({AdReport::Type::RewardedFinished});
    Report({AdReport::Type::RewardedClosed});
}

void HouseAds::OnDestroy() {
    // Gives the game its time scale back if the component goes while an advert is up. The two
    // objects are kept across loads, so they have to be destroyed explicitly.
    Uncover();
    if (screen) screen->Destroy();
    if (banner) banner->Destroy();
}

void HouseAds::CoverWith(Cover advert) {
    // Saved before the scale is set to 0. `Show` gets here only while nothing covers the screen,
    // so the value saved is the game's own and not the 0 of an earlier advert.
    scaleBefore = Time::Scale();
    covering = advert;
    Time::SetScale(0);

    if (!screen) BuildScreen();
    const bool video = advert == Cover::RewardedVideo;
    icon->sprite = video ? "Icons/Video" : "Icons/Logo";
    title->text = Say(video ? videoTitle : tipTitle);
    // The remainder walks through the four tips in turn, so the fifth interstitial starts again
    // with the first. A video does not advance the counter.
    body->text = video ? Say(videoBody) : Say(tips[tipsShown++ % std::size(tips)]);
    // The countdown and the Continue button occupy the same place on the panel, so exactly one of
    // them is active.
    countdown->Owner().SetActive(video);
    screen->Child("Panel/Continue").SetActive(!video);
    ShowCountdown();
    screen->SetActive(true);
}

void HouseAds::Uncover() {
    // Without this return, a call with no advert up would overwrite the game's current time scale
    // with an old `scaleBefore`.
    if (covering == Cover::None) return;
    covering = Cover::None;
    Time::SetScale(scaleBefore);
    if (screen) screen->SetActive(false);
}

void HouseAds::ShowCountdown() {
    // Rounding up shows 4.2 seconds as 5 and 0.3 as 1, so a running video never reads 0.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void HouseAds::BuildScreen() {
    World::Current().Build([this] {
        Object& root = Object::Create("House Advert");
        root.KeepAcrossLoads();
        root.Add<Canvas>(Canvas::Options{.sortOrder = drawnAboveAll});
        // The backdrop takes every press meant for the game beneath.
        Element(root, "Backdrop", stretched).Add<Image>(Image::Options{.color = Rgb(0x141A3A, 0.92f)});

        const Vec2 panelSize(900, 1180);
        const auto sliced = [](const std::string& sprite, Color color) {
            return Image::Options{.sprite = sprite, .color = color, .type = Image::Type::Sliced};
        };
        // Measures 960 by 1240 and sits 20 lower than the panel, so its edge shows on all sides
        // and most at the bottom.
        Element(root, "Shadow", {.position = {0, -20}, .size = panelSize + 60.0f})
            .Add<Image>(sliced("Ui/Shadow", Rgb(0x000000, 0.5f)));
        Object& panel = Element(root, "Panel", {.size = panelSize});
        panel.Add<Image>(sliced("Ui/Round", panelColor));
        Element(panel, "Rim", stretched).Add<Image>(sliced("Ui/RoundOutline", rimColor));
        // Centred on the panel's top edge, 590 above its middle, so it spans 522 to 658. The title
        // at 604, 100 high, covers 554 to 654 and stays on the face.
        Element(panel, "Ribbon",
                {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, 0}, .size = {720, 136}})
            .Add<Image>(sliced("Ui/Ribbon", videoColor));

        // On the ribbon's face, the upper 104 of its 136 rows, clear of the ends that hang below it.
        title = Label(panel, "Title", {0, 604}, {528, 100}, 64, Rgb(0xFFFFFF));
        title->weight = FontWeight::Black;
        title->outlineColor = Rgb(0x1F5C8C);
        title->outlineWidth = 4;
        icon = Element(panel, "Icon", {.position = {0, 250}, .size = Vec2(380)})
                   .Add<Image>(Image::Options{.sprite = "Icons/Logo", .preserveAspect = true});
        body = Label(panel, "Body", {0, -110}, {760, 280}, 52, quietText);
        countdown = Label(panel, "Countdown", {0, -400}, {300, 150}, 120, coinColor);
        countdown->outlineWidth = 6;

        // A second way out of an interstitial, where the thumb rests.
        Object& proceed = Element(panel, "Continue", {.position = {0, -400}, .size = {540, 150}});
        // Same size as the face but 12 lower, so a darker strip shows beneath the button.
        Element(proceed, "Lip", {.position = {0, -12}, .size = {540, 150}})
            .Add<Image>(
                Image::Options{.sprite = "Ui/Round", .color = Rgb(0x2E8C43), .type = Image::Type::Sliced});
        Object& face = Element(proceed, "Face", stretched);
        face.Add<Image>(Image::Options{.sprite = "Ui/Round", .color = goColor, .type = Image::Type::Sliced});
        face.Add<Button>().onClick.Listen(*this, &HouseAds::Close);
        Text& proceedLabel = Label(face, "Label", {0, 4}, {480, 110}, 60, Rgb(0xFFFFFF));
        proceedLabel.text = Say(continueText);
        proceedLabel.weight = FontWeight::Black;
        proceedLabel.outlineColor = Rgb(0x236B33);
        proceedLabel.outlineWidth = 4;

        // Unlike Continue, this button stays for both kinds of advert, which makes it the only way
        // to leave a video early.
        Object& close =
            Element(panel, "Close",
                    {.anchorMin = Vec2(1), .anchorMax = Vec2(1), .position = {-24, -24}, .size = Vec2(132)});
        close.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = closeColor});
        close.Add<Button>().onClick.Listen(*this, &HouseAds::Close);
        // Not a raycast target, so a press on the cross reaches the button under it.
        Element(close, "Cross", {.size = Vec2(76)})
            .Add<Image>(
                Image::Options{.sprite = "Icons/Close", .preserveAspect = true, .raycastTarget = false});
        screen = root;
        // Built hidden; `CoverWith` activates it once the texts and icon suit the advert.
        root.SetActive(false);
    });
}

void HouseAds::BuildBanner() {
    World::Current().Build([this] {
        Object& root = Object::Create("House Banner");
        root.KeepAcrossLoads();
        root.Add<Canvas>(Canvas::Options{.sortOrder = drawnAboveAll - 1});
        // Anchored to both bottom corners, so the width of 0 means the full width of the canvas.
        // The height is taken from `bannerHeight` once, at the build.
        Object& strip = Element(root, "Strip",
                                {.anchorMin = {0, 0},
                                 .anchorMax = {1, 0},
                                 .pivot = {0.5f, 0},
                                 .size = {0, static_cast<float>(bannerHeight)}});
        strip.Add<Image>(Image::Options{.color = panelColor});
        Element(strip, "Line", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 6}})
            .Add<Image>(Image::Options{.color = videoColor, .raycastTarget = false});
        Element(strip, "Logo",
                {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {90, 0}, .size = Vec2(116)})
            .Add<Image>(
                Image::Options{.sprite = "Icons/Logo", .preserveAspect = true, .raycastTarget = false});
        // 220 narrower than the strip and moved 80 right, which leaves 190 free on the left and 30
        // on the right. The logo ends at 148, so the two do not touch.
        Element(strip, "Text",
                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {80, 0}, .size = {-220, -20}})
            .Add<Text>(
                Text::Options{.text = Say(bannerText), .fontSize = 48, .wrap = false, .shrinkToFit = true});
        banner = root;
        root.SetActive(false);
    });
}
