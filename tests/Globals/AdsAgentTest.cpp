/*
 * Checks how rewards, interstitials and banners pass through the agent to its listeners, first
 * over the test devices' advert network and then over the built-in house adverts. A test starts
 * the agent in a world, asks it for an advert, and then finishes or closes the advert on the
 * provider's side. What comes back is read from the statuses sent through OnAdsEvent, the log and
 * the game clock. The agent must be started before anything else, since the tests reach the
 * provider and the listeners through it.
 */
#include "Globals/AdsAgent.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/HouseAds.h"

namespace {

using Status = AdsAgent::AdsStatus;

class Advertising : public GlobalsFixture {
protected:
    void StartAgent() {
        world.Build([this] { agent = &Object::Create("Ads").Add<AdsAgent>(); });
        Play(1);
    }

    // A screen that pays for a rewarded video as the game's screens do: it listens, asks, and stops
    // listening at the first status, or at once when the video was refused.
    void Press() {
        // The listener must know its own id to remove itself, but the id exists only once Listen
        // returns. The shared integer bridges that gap and outlives this call, because the status
        // may come much later.
        auto id = std::make_shared<int>();
        *id = agent->OnAdsEvent.Listen([this, id](Status status) {
            // Removal comes before the status is looked at, so a video that is closed without a
            // reward ends the listening too.
            agent->OnAdsEvent.Remove(*id);
            if (status == Status::RewardVideoFinished) ++rewards;
        });
        if (!agent->ShowRewardedVideo()) agent->OnAdsEvent.Remove(*id);
    }

    AdsAgent* agent = nullptr;
    int rewards = 0;
};

// Records every status.
struct Heard {
    std::vector<Status> statuses;
    void Listen(AdsAgent& agent) {
        agent.OnAdsEvent.Listen([this](Status status) { statuses.push_back(status); });
    }
};

TEST_F(Advertising, StartsTheNetworkWithTheKeyAndReportsEachVideoOnce) {
    StartAgent();
    EXPECT_TRUE(Logged("[AdsAgent] Start()"));
    EXPECT_TRUE(Logged("[AdsAgent] SDK Initialized successfully"));
    EXPECT_EQ(agent->Provider(), &devices.adverts);

    Heard heard;
    heard.Listen(*agent);
    EXPECT_TRUE(agent->ShowRewardedVideo());
    EXPECT_TRUE(agent->waitingForReward);
    devices.adverts.FinishVideo();
    // Finishing already ends the wait for the reward, so a second video is accepted before the
    // first one is closed. The close then ends the second wait.
    EXPECT_TRUE(agent->ShowRewardedVideo());
    devices.adverts.CloseVideo();
    EXPECT_EQ(heard.statuses, (std::vector{Status::RewardVideoFinished, Status::RewardVideoClosed}));
    EXPECT_FALSE(agent->waitingForReward);
    EXPECT_TRUE(Logged("[AdsAgent] Rewarded FINISHED → give reward"));
}

TEST_F(Advertising, ARefusedVideoIsToldToItsCallerSoALaterVideoPaysOnce) {
    StartAgent();
    devices.adverts.available = false;
    Press();
    // If refused presses kept listening, the FinishVideo below would also pay them and the count
    // would pass 1.
    Press();
    EXPECT_TRUE(Logged("[AdsAgent] ShowRewardedVideo(), CanShow=False"));

    devices.adverts.available = true;
    Press();
    Press();  // while the first is still running
    EXPECT_TRUE(Logged("[AdsAgent] Reward already in progress"));
    devices.adverts.FinishVideo();
    EXPECT_EQ(rewards, 1);

    Press();
    devices.adverts.FinishVideo();
    EXPECT_EQ(rewards, 2);
}

TEST_F(Advertising, InterstitialsAreShownOnlyWhenReadyAndReachEveryListener) {
    StartAgent();
    Heard heard;
    heard.Listen(*agent);
    devices.adverts.available = false;
    agent->ShowInterstitial();
    EXPECT_TRUE(Logged("[AdsAgent] Interstitial IsLoaded=False"));
    EXPECT_TRUE(Logged("[AdsAgent] Interstitial not loaded", Log::Level::Warning));
    EXPECT_EQ(devices.adverts.interstitialsShown, 0);
    EXPECT_TRUE(heard.statuses.empty());

    devices.adverts.available = true;
    // A rewarded video that is still waiting does not hold back an interstitial, and its listener
    // hears only InterstitialShowed.
    ASSERT_TRUE(agent->ShowRewardedVideo());
    agent->ShowInterstitial();
    EXPECT_EQ(devices.adverts.interstitialsShown, 1);
    EXPECT_EQ(heard.statuses, std::vector{Status::InterstitialShowed});
    EXPECT_TRUE(Logged("[AdsAgent] AdsSdk.Show() called successfully"));
}

class HouseAdverts : public Advertising {
protected:
    // Without an advert device the agent provides HouseAds itself. This has to be set before
    // StartAgent.
    HouseAdverts() { devices.ads = nullptr; }

    // The cast gives null for another provider, so call this only after StartAgent in this
    // fixture.
    HouseAds& House() { return *dynamic_cast<HouseAds*>(agent->Provider()); }
};

TEST_F(HouseAdverts, AnInterstitialStopsGameTimeUntilClosedAndComesAtMostEveryThreeMinutes) {
    StartAgent();
    ASSERT_TRUE(agent->Provider());
    EXPECT_TRUE(Logged("[AdsAgent] SDK Initialized successfully"));
    Heard heard;
    heard.Listen(*agent);

    agent->ShowInterstitial();
    EXPECT_EQ(House().Covering(), HouseAds::Cover::Interstitial);
    const double before = Time::Now();
    Play(10);
    EXPECT_EQ(Time::Now(), before);
    House().Close();
    Play(1);
    EXPECT_GT(Time::Now(), before);
    EXPECT_EQ(heard.statuses, std::vector{Status::InterstitialShowed});

    // Together with the short play before it, 170 stays under the 180 seconds of three minutes;
    // the 10 played below go past them.
    Play(170, 1);
    agent->ShowInterstitial();
    EXPECT_TRUE(Logged("[AdsAgent] Interstitial cannot show (frequency cap / placement issue?)",
                       Log::Level::Warning));
    EXPECT_EQ(House().Covering(), HouseAds::Cover::None);
    Play(10, 1);
    agent->ShowInterstitial();
    EXPECT_EQ(House().Covering(), HouseAds::Cover::Interstitial);
}

TEST_F(HouseAdverts, AVideoPaysAfterItsCountdownAndNothingWhenClosedEarly) {
    StartAgent();
    Heard heard;
    heard.Listen(*agent);
    // A scale other than 1 shows that the earlier value is put back, not merely reset to normal.
    Time::SetScale(0.5f);

    ASSERT_TRUE(agent->ShowRewardedVideo());
    EXPECT_FALSE(agent->ShowRewardedVideo());
    Play(20);
    // The countdown goes on while the time scale is 0, so it cannot depend on game time.
    EXPECT_NEAR(House().SecondsLeft(), 3, 1e-3);
    EXPECT_EQ(Time::Scale(), 0);
    Play(31);
    EXPECT_EQ(House().Covering(), HouseAds::Cover::None);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(heard.statuses, std::vector{Status::RewardVideoFinished});

    ASSERT_TRUE(agent->ShowRewardedVideo());
    Play(20);
    House().Close();
    // This is longer than the 3 seconds that were left, so a countdown still running after the
    // close would have paid by now.
    Play(40);
    EXPECT_EQ(heard.statuses, (std::vector{Status::RewardVideoFinished, Status::RewardVideoClosed}));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(HouseAdverts, ABannerShowsWithoutStoppingTime) {
    StartAgent();
    EXPECT_TRUE(agent->CanShowBanner("default"));
    EXPECT_TRUE(Logged("[AdsAgent] CanShowBanner(default) = True"));
    agent->ShowBannerBottom();
    EXPECT_TRUE(House().IsBannerShown());
    EXPECT_TRUE(Logged("[AdsAgent] Banner LOADED height=150"));
    EXPECT_EQ(Time::Scale(), 1);
    agent->HideBanner();
    EXPECT_FALSE(House().IsBannerShown());
}

}  // namespace
