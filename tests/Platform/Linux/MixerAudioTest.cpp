#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Files.h"
#include "Platform/Linux/MixerAudio.h"

namespace {

using namespace std::chrono_literals;

// SDL's device that takes the sound in real time and discards it, as a machine without a sound card has.
class MixerAudioTest : public testing::Test {
protected:
    MixerAudio audio{ShippedDataFolder() + "/audio", "dummy"};
};

TEST_F(MixerAudioTest, PlaysAndStopsEffectsLoopsAndMusicByVoice) {
    const int effect = audio.Play({.clip = "Payment"});
    const int loop = audio.Play({.clip = "Printer", .volume = 0.5f, .loop = true});
    const int music = audio.Play({.clip = "Music1", .loop = true, .streamed = true});
    EXPECT_NE(effect, 0);
    EXPECT_NE(loop, effect);
    EXPECT_NE(music, loop);
    EXPECT_TRUE(audio.IsPlaying(effect));
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_TRUE(audio.IsPlaying(music));

    audio.Stop(loop);
    audio.SetVolume(music, 0.2f);
    EXPECT_FALSE(audio.IsPlaying(loop));
    EXPECT_TRUE(audio.IsPlaying(effect));
    EXPECT_TRUE(audio.IsPlaying(music));

    // One track at a time: the next one takes the place of the first.
    const int next = audio.Play({.clip = "Music2", .streamed = true});
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(next));
    audio.Stop(next);
    EXPECT_FALSE(audio.IsPlaying(next));
}

TEST_F(MixerAudioTest, AnEffectEndsByItselfAndItsVoiceIsThenIgnored) {
    const int click = audio.Play({.clip = "click"});  // 0.05 s
    const int loop = audio.Play({.clip = "assault-rifle-loop", .loop = true});
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(audio.IsPlaying(click));
    EXPECT_TRUE(audio.IsPlaying(loop));

    // The ended voice's channel now plays another sound, which the old voice must not reach.
    const int again = audio.Play({.clip = "Payment"});
    audio.Stop(click);
    audio.SetVolume(click, 0);
    EXPECT_TRUE(audio.IsPlaying(again));
}

TEST_F(MixerAudioTest, APausedVoiceWaitsWhereItIs) {
    // 0.31 s: long enough not to end on a busy machine before the pause, short enough to end after it.
    const int payment = audio.Play({.clip = "Payment"});
    audio.SetPaused(true);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(audio.IsPlaying(payment));
    audio.SetPaused(false);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(audio.IsPlaying(payment));
}

TEST_F(MixerAudioTest, MakesMoreChannelsWhenEveryOneIsBusy) {
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(audio.Play({.clip = "typing", .loop = true}));
    for (const int voice : voices) EXPECT_TRUE(audio.IsPlaying(voice));
}

TEST_F(MixerAudioTest, ReportsLengthsFromTheFiles) {
    EXPECT_NEAR(audio.Length("Printer"), 2.4f, 0.01f);
    EXPECT_NEAR(audio.Length("assault-rifle-loop"), 0.8f, 0.01f);
    EXPECT_NEAR(audio.Length("Music1"), 87.76f, 0.05f);
}

TEST_F(MixerAudioTest, AClipThatIsNotShippedPlaysNothing) {
    EXPECT_EQ(audio.Play({.clip = "NoSuchSound"}), 0);
    EXPECT_EQ(audio.Play({.clip = "NoSuchSound", .streamed = true}), 0);
    EXPECT_EQ(audio.Length("NoSuchSound"), 0);
}

TEST(MixerAudio, WithoutASoundCardGoesOnInSilence) {
    MixerAudio audio(ShippedDataFolder() + "/audio", "no-such-sound-card");
    EXPECT_FALSE(audio.Audible());
    const int voice = audio.Play({.clip = "Printer", .loop = true});
    EXPECT_NE(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_NEAR(audio.Length("Printer"), 2.4f, 0.01f);
}

}  // namespace
