// What the player hears: effects and loops by name, volumes that fall with distance, and music that follows
// the saved switches.

#include <gmock/gmock.h>

#include "Engine/Audio/AudioSource.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/SqlAccess.h"
#include "Platform/Sql/SqlConnection.h"

namespace {

// The sound manager beside a progress database whose switches "sound" and "music" each test sets first.
class Sound : public GlobalsFixture {
protected:
    // Builds the globals with a progress database and the sound manager, saves the two switches,
    // and runs one frame so that the manager starts with them.
    SimpleAudioManager& Start(bool sound = true, bool music = true,
                              std::vector<std::string> tracks = {"Music1", "Music2"}) {
        world.Build([&] {
            Object& globals = Object::Create("Globals");
            Global& global = globals.Add<Global>();
            Object& database = globals.AddChild("Metrics");
            database.Add<SqlAccess>().fileName = "metrics.bytes";
            DataManager& metrics = database.Add<DataManager>();
            metrics.dataTypesNamespace = "MetricsTypes";
            metrics.dataVariablesDeclaration = MetricsTypes::SavedVariables();
            global.Metrics = metrics;
            Object& audio = globals.AddChild("Audio");
            audio.Add<AudioSource>();
            manager = &audio.Add<SimpleAudioManager>();
            manager->audioClips = {"Printer", "typing", "Payment", "LiftUp"};
            manager->musicTracks = std::move(tracks);
            global.SimpleAudioManager = *manager;
        });
        // The switches can be saved only once Build has set up the globals, and must be there
        // before the first frame, in which the manager takes them up.
        G::O->Metrics->SetVariable("sound", sound ? 1 : 0);
        G::O->Metrics->SetVariable("music", music ? 1 : 0);
        Play(1);
        return *manager;
    }

    // Tells music from effects by the streamed flag and gives null when no music plays. The
    // pointer leads into devices.sounds.playing, so ask again after frames have run instead of
    // keeping it.
    const AudioOutput::Playback* Music() const {
        for (const auto& [voice, playback] : devices.sounds.playing) {
            if (playback.streamed) return &playback;
        }
        return nullptr;
    }
    // Counts looping playbacks of any name, so a loop started twice would show as 2.
    int Loops() const {
        return static_cast<int>(std::ranges::count_if(devices.sounds.playing,
                                                      [](const auto& entry) { return entry.second.loop; }));
    }

    // Null until Start has run.
    SimpleAudioManager* manager = nullptr;
};

TEST_F(Sound, VolumeFallsEvenlyWithDistanceToSilenceAtTheLimit) {
    SimpleAudioManager& sounds = Start();
    // The volume is 1 - distance / 5, held at 0 from there on: 2.5 gives 0.5, while 5 and 9 both
    // give 0.
    const std::pair<float, float> cases[] = {{0, 1}, {1, 0.8f}, {2.5f, 0.5f}, {5, 0}, {9, 0}};
    for (const auto& [distance, volume] : cases) {
        // Both points lie at x = 1, so a result taken from one position alone, and not from the
        // difference, would be wrong here.
        EXPECT_FLOAT_EQ(sounds.DistanceVolume({1, 0, 0}, {1, 0, distance}), volume) << distance;
    }
    // The offset of 2.5 is upwards this time, so height counts as distance too.
    sounds.PlayOneShotWithVolume("Payment", {0, 0, 0}, {0, 2.5f, 0});
    ASSERT_EQ(devices.sounds.TimesPlayed("Payment"), 1);
    EXPECT_FLOAT_EQ(devices.sounds.played.back().volume, 0.5f);
}

TEST_F(Sound, MusicPlaysTrackAfterTrackAndObeysTheSavedSwitch) {
    // Set before Start, because the first track is put on during the frame that Start runs.
    devices.sounds.clipLength = 2;
    Start(true, true, {"Music1"});
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->clip, "Music1");
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
    Play(50);  // 5 s of tracks 2 s long
    // Tracks begin at about 0, 2 and 4 s, so the third is still playing at 5 s.
    EXPECT_EQ(devices.sounds.TimesPlayed("Music1"), 3);
    // Finished tracks must not stay behind among the playing sounds.
    EXPECT_EQ(devices.sounds.playing.size(), 1u);

    manager->StopMusic();
    // Three seconds are longer than a track, so the next one would have begun by now if the music
    // had only been cut short.
    Play(30);
    EXPECT_EQ(Music(), nullptr);
    EXPECT_EQ(devices.sounds.TimesPlayed("Music1"), 3);
    manager->StartMusic();
    // No frame runs in between: StartMusic puts a track on at once.
    EXPECT_NE(Music(), nullptr);
}

TEST_F(Sound, ATrackOfNoLengthIsNotPutOnAgainEveryFrame) {
    // So it is without a sound card: the output knows no length of any track.
    devices.sounds.clipLength = 0;
    Start();
    Play(50);
    // Either track may be the one put on, so the two counts are added.
    EXPECT_EQ(devices.sounds.TimesPlayed("Music1") + devices.sounds.TimesPlayed("Music2"), 1);
}

TEST_F(Sound, WithMusicSwitchedOffNoTrackGoesOnAfterTheStart) {
    devices.sounds.clipLength = 2;
    SimpleAudioManager& sounds = Start(true, false);
    // Five seconds cover two full track lengths, enough for a next track to show up if one were
    // still being lined up.
    Play(50);
    EXPECT_EQ(Music(), nullptr);
    EXPECT_FALSE(sounds.musicEnabled);
    // Effects are still heard.
    sounds.PlayOneShot("LiftUp");
    EXPECT_EQ(devices.sounds.TimesPlayed("LiftUp"), 1);
}

TEST_F(Sound, OneLoopPlaysPerNameUntilItIsStopped) {
    SimpleAudioManager& sounds = Start();
    sounds.PlayLoopSound("Printer");
    // A loop that already plays is left alone, so the count of starts stays at 1.
    sounds.PlayLoopSound("Printer");
    Play(1);
    EXPECT_EQ(devices.sounds.TimesPlayed("Printer"), 1);
    EXPECT_NE(devices.sounds.Playing("Printer"), nullptr);
    sounds.StopLoopSound("Printer");
    // Stopping works at once, without a frame.
    EXPECT_EQ(devices.sounds.Playing("Printer"), nullptr);
    // A second stop finds no loop and must do no harm.
    sounds.StopLoopSound("Printer");
    // The source that played the loop is gone after this frame, which the count below relies on.
    Play(1);
    EXPECT_EQ(manager->Owner().GetAllInChildren<AudioSource>().size(), 2u);  // the one-shots' and the music's

    sounds.PlayLoopSound("Printer");
    EXPECT_EQ(devices.sounds.TimesPlayed("Printer"), 2);
    // An unknown name is logged and starts nothing, so the Printer loop stays the only one at the
    // end.
    sounds.PlayLoopSound("Nothing");
    sounds.PlayOneShot("Nothing either");
    EXPECT_TRUE(Logged("No such sound: Nothing"));
    EXPECT_TRUE(Logged("No such sound: Nothing either"));
    EXPECT_EQ(Loops(), 1);
}

TEST_F(Sound, SwitchedOffSoundsAreSilentQuietAndStopTheLoops) {
    SimpleAudioManager& sounds = Start();
    sounds.PlayLoopSound("typing");
    sounds.SetAudioOnOff(false);
    EXPECT_EQ(Loops(), 0);
    // Both sizes are taken after the switch-off, so anything played or logged by the next three
    // calls shows up as a difference.
    const size_t lines = log.size();
    const size_t played = devices.sounds.played.size();
    sounds.PlayOneShot("Payment");
    // The switch is checked before the name: an unknown sound, logged at other times, leaves no
    // line now.
    sounds.PlayOneShot("Nothing");
    sounds.PlayLoopSound("typing");
    EXPECT_EQ(devices.sounds.played.size(), played);
    EXPECT_EQ(log.size(), lines);

    // Switched on again, a loop starts only when asked for once more.
    sounds.SetAudioOnOff(true);
    Play(1);
    EXPECT_EQ(Loops(), 0);
    sounds.PlayLoopSound("typing");
    EXPECT_EQ(Loops(), 1);

    // The saved switch off at start does the same.
    G::O->Metrics->SetVariable("sound", 0);
    // Takes the saved value over into the running manager, including the stop of the loop that was
    // just started.
    sounds.UpdateSoundState();
    EXPECT_FALSE(sounds.audioEnabled);
    EXPECT_EQ(Loops(), 0);
}

TEST_F(Sound, ALinkedLoopFollowsItsObjectsAndStopsWhenOneIsGone) {
    SimpleAudioManager& sounds = Start();
    Object& player = Object::Create("Player");
    Object& desk = Object::Create("Desk");
    desk.SetPosition({0, 0, 1});
    sounds.PlayLoopSoundWithVolume("typing", player, desk);
    ASSERT_NE(devices.sounds.Playing("typing"), nullptr);
    // The two objects are 1 apart, which gives 1 - 1 / 5 = 0.8 from the first moment.
    EXPECT_FLOAT_EQ(devices.sounds.Playing("typing")->volume, 0.8f);
    player.SetPosition({0, 0, 3.5f});
    // The volume follows the objects once per frame. The distance is now 3.5 - 1 = 2.5, hence 0.5.
    Play(1);
    EXPECT_FLOAT_EQ(devices.sounds.Playing("typing")->volume, 0.5f);

    desk.Destroy();
    // Two frames leave time for the object to go and for the manager to notice it.
    Play(2);
    EXPECT_EQ(devices.sounds.Playing("typing"), nullptr);
    EXPECT_FALSE(sounds.IsLoopPlaying("typing"));
    // Asked for again, it starts with a link of its own.
    Object& other = Object::Create("Other desk");
    // The same place as the player, so the volume must be 1. A link left over from the old desk
    // would give 0.5 or stop the loop.
    other.SetPosition({0, 0, 3.5f});
    sounds.PlayLoopSoundWithVolume("typing", player, other);
    Play(1);
    EXPECT_FLOAT_EQ(devices.sounds.Playing("typing")->volume, 1);
}

TEST_F(Sound, ALoopTiedToItsObjectEndsWithItAndOnlyThatOne) {
    SimpleAudioManager& sounds = Start();
    Object& bench = Object::Create("Bench");
    // Here the object only ties the loop's life to its own; no distance is involved.
    sounds.PlayLoopSound("Printer", bench);
    Play(1);
    ASSERT_NE(devices.sounds.Playing("Printer"), nullptr);
    bench.Destroy();
    Play(2);
    EXPECT_EQ(devices.sounds.Playing("Printer"), nullptr);
    EXPECT_FALSE(sounds.IsLoopPlaying("Printer"));

    // A stopped loop forgets its object: started again without one, it plays on when that object goes.
    Object& other = Object::Create("Other bench");
    sounds.PlayLoopSound("Printer", other);
    // The stop has to clear the tie as well as the sound. If the tie to "Other bench" survived,
    // its destruction below would end the loop that was started without an object.
    sounds.StopLoopSound("Printer");
    sounds.PlayLoopSound("Printer");
    other.Destroy();
    Play(2);
    EXPECT_NE(devices.sounds.Playing("Printer"), nullptr);
}

}  // namespace
