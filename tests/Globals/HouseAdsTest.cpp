/*
 * Shows the house adverts in an offscreen GL context and tests them by reading pixels and by
 * pressing buttons. Input goes in as pointer frames through Tap, each followed by a world step;
 * output comes back as a picture from Draw, as the statuses sent by the agent's OnAdsEvent, and as
 * the state of the advert's screen object. Positions are in layout units, which Tap converts to
 * pixels.
 */
#include <GLES3/gl3.h>

#include "Engine/Render/Screen.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiRenderer.h"
#include "Globals/AdsAgent.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/HouseAds.h"
#include "Platform/OffscreenContext.h"
#include "Platform/Picture.h"
#include "devices/Pictures.h"

namespace {

using Status = AdsAgent::AdsStatus;

// The house adverts as the player meets them: drawn over the game, and pressed.
class HouseScreen : public GlobalsFixture {
protected:
    static constexpr int width = 540;
    static constexpr int height = 960;

    HouseScreen() {
        // Without an advert service on the device the agent takes HouseAds as its provider, which
        // the cast below relies on.
        devices.ads = nullptr;
        Input::Current().Set(Frame());
        world.Build([this] { agent = &Object::Create("Ads").Add<AdsAgent>(); });
        Play(1);
        house = dynamic_cast<HouseAds*>(agent->Provider());
        agent->OnAdsEvent.Listen([this](Status status) { heard.push_back(status); });
    }

    InputFrame Frame() const {
        InputFrame frame;
        frame.width = width;
        frame.height = height;
        return frame;
    }
    void Tap(Vec2 point) {
        // Press and release need a frame each. The pointer is cleared after both, so later frames
        // do not see it again.
        for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
            InputFrame frame = Frame();
            const Vec2 pixels = Screen::Current().ToPixels(point);
            frame.pointer.push_back({phase, pixels.x, pixels.y, 0});
            Input::Current().Set(frame);
            Play(1, 0.02f);
            Input::Current().Set(Frame());
        }
    }
    // The middle of a named element in layout units, +Y up from the lower left corner.
    Vec2 Centre(const std::string& path) {
        // Brings the layout up to date before the rectangle is read from it.
        house->Screen()->Require<Canvas>().Refresh();
        return house->Screen()->Child(path).Rectangle()->WorldRect().Center();
    }
    Picture Draw() {
        Play(1, 0.02f);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0.55f, 0.82f, 0.42f, 1);  // the lawn, as the world would leave it
        // Where the interface draws nothing the lawn stays visible. Its colour is 0x8CD16B in
        // bytes, as 0.55 * 255 is about 140, or 0x8C; the tests compare with that value.
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw();
        return WorldRenderer::ReadPixels();
    }
    static Color At(const Picture& picture, Vec2 layoutPoint) { return PixelAt(picture, layoutPoint); }
    static bool Near(Color a, Color b) {
        // The three channel differences are summed, so 0.08 allows about 20 of 255 steps in all.
        // Alpha is left out.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.08f;
    }

    // Declared before the renderer, so that the context exists first and is destroyed last.
    OffscreenContext context{width, height};
    UiRenderer renderer;
    AdsAgent* agent = nullptr;
    HouseAds* house = nullptr;
    std::vector<Status> heard;
};

TEST_F(HouseScreen, AnInterstitialCoversTheGameUntilItsCloseButtonIsPressed) {
    agent->ShowInterstitial();
    const Picture picture = Draw();
    EXPECT_TRUE(Near(At(picture, {540, 960}), Rgb(0x2B3566)));
    EXPECT_FALSE(Near(At(picture, {40, 40}), Rgb(0x8CD16B)));  // the world is dimmed
    EXPECT_TRUE(Near(At(picture, Centre("Panel/Close") + Vec2(0, 50)), Rgb(0xF0605D)));
    EXPECT_FALSE(house->Screen()->Child("Panel/Countdown").IsActive());
    EXPECT_TRUE(Near(At(picture, Centre("Panel/Continue") + Vec2(0, 50)), Rgb(0x4CC764)));

    Tap({540, 300});  // beside the panel: the advert stays
    EXPECT_EQ(house->Covering(), HouseAds::Cover::Interstitial);
    Tap(Centre("Panel/Close"));
    EXPECT_EQ(house->Covering(), HouseAds::Cover::None);
    EXPECT_FALSE(house->Screen()->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    // Closing an interstitial sends no status of its own.
    EXPECT_EQ(heard, std::vector{Status::InterstitialShowed});

    // 9000 frames of 0.02 s let 180 s of game time pass before the next interstitial is requested.
    Play(180 * 50, 0.02f);
    agent->ShowInterstitial();
    ASSERT_TRUE(house->Screen()->IsActive());
    Tap(Centre("Panel/Continue"));
    EXPECT_FALSE(house->Screen()->IsActive());
}

TEST_F(HouseScreen, AVideoCountsDownAndItsCloseButtonForfeitsTheReward) {
    ASSERT_TRUE(agent->ShowRewardedVideo());
    // 60 frames of 0.02 s put the video 1.2 s in, when the countdown reads 4.
    Play(60, 0.02f);
    const Text& countdown = house->Screen()->Child("Panel/Countdown").Require<Text>();
    EXPECT_EQ(countdown.text, "4");
    Tap(Centre("Panel/Close"));
    EXPECT_EQ(heard, std::vector{Status::RewardVideoClosed});
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(agent->ShowRewardedVideo());
    // 5.2 s without a press let the video run to its end, which reports RewardVideoFinished
    // instead of RewardVideoClosed.
    Play(260, 0.02f);
    EXPECT_EQ(heard, (std::vector{Status::RewardVideoClosed, Status::RewardVideoFinished}));
    EXPECT_FALSE(house->Screen()->IsActive());
}

TEST_F(HouseScreen, TheBannerLiesAlongTheBottomEdge) {
    agent->ShowBannerBottom();
    const Picture picture = Draw();
    EXPECT_TRUE(Near(At(picture, {540, 20}), Rgb(0x2B3566)));
    EXPECT_TRUE(Near(At(picture, {540, 400}), Rgb(0x8CD16B)));
    agent->HideBanner();
    // Needs a new picture, since the earlier one is a copy taken while the banner was up.
    EXPECT_TRUE(Near(At(Draw(), {540, 20}), Rgb(0x8CD16B)));
}

}  // namespace
