#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Component.h"

class AudioSource;

// Plays every sound of the game by its clip's name: one-shots, one loop per name at a time, sounds whose
// volume falls with the distance between two places, and music of random tracks one after another. The saved
// switches "sound" and "music" turn sounds and music on and off.
class SimpleAudioManager : public Component {
public:
    // The two objects whose distance sets a loop's volume: the listener first, the sounding object second.
    struct AudioTransform {
        Ref<Object> transform1;
        Ref<Object> transform2;
    };

    bool audioEnabled = true;  // one-shots and new loops are refused while off
    bool musicEnabled = true;
    float musicVolume = 0.5f;              // of the music channel, 0..1
    float maxDistance = 5;                 // world units at which a distance-scaled sound falls silent
    std::vector<std::string> audioClips;   // the effects, each addressed by its name
    std::vector<std::string> musicTracks;  // clip names

    void PlayOneShot(const std::string& name);
    void PlayOneShotWithVolume(const std::string& name, Vec3 point1, Vec3 point2);
    void PlayLoopSound(const std::string& name);
    // The same, tied to the object that started it: the loop stops once that object is gone, so that none
    // plays on in the next scene when its scene ends before it was stopped.
    void PlayLoopSound(const std::string& name, Object& owner);
    // The loop's volume follows the two objects every frame; it stops once either is gone.
    void PlayLoopSoundWithVolume(const std::string& name, Object& transform1, Object& transform2);
    void PlayLoopSoundWithVolume(const std::string& name, Vec3 point1, Vec3 point2);
    void StopLoopSound(const std::string& name);
    bool IsLoopPlaying(const std::string& name) const { return loopSounds.contains(name); }

    // Applies the saved switches.
    void UpdateSoundState();
    void SetMusicOnOff(bool onOff);
    // Off stops every loop; on restarts none.
    void SetAudioOnOff(bool onOff);
    void StartMusic();
    void StopMusic();

    // Start and stop a loud loop, for trying the sound out from a button.
    void TestSound();
    void TestSound2();

    // 1 at distance 0, falling evenly to 0 at `maxDistance` and beyond.
    float DistanceVolume(Vec3 point1, Vec3 point2) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine NextTrack();
    // Null, after logging, for a name that no clip has.
    const std::string* ClipFor(const std::string& name) const;
    // Starts a loop at that volume unless sounds are off or one of that name plays; true if it started.
    bool StartLoop(const std::string& name, float volume);

    std::map<std::string, std::string> clipLinks;
    std::map<std::string, Ref<AudioSource>> loopSounds;
    std::map<std::string, AudioTransform> audioTransforms;
    std::map<std::string, Ref<Object>> loopOwners;  // of the loops tied to the object that started them
    Ref<AudioSource> audioSource;
    Ref<AudioSource> musicChannel;
    RoutineHandle nextTrack;
};
