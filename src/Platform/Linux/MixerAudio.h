#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/AudioOutput.h"

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;

// Plays the shipped Ogg clips through SDL_mixer: effects from memory, each on a channel of its own, and music
// streamed from its file, one track at a time. Without a sound card it plays to a device that discards the
// sound, so voices and lengths behave as usual and nothing is heard.
class MixerAudio : public AudioOutput {
public:
    // Clips are `<folder>/<clip>.ogg`. Null leaves the choice of the sound driver to the system.
    explicit MixerAudio(std::string folder, const char* driver = nullptr);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    // Whether a sound card plays what the game plays.
    bool Audible() const { return audible; }
    // Whether the voice is still sounding, or would be if it was not paused.
    bool IsPlaying(int voice) const;
    // Holds every voice where it is, as while the game is away, and lets them go on.
    void SetPaused(bool paused);

    int Play(const Playback& playback) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    float Length(const std::string& clip) override;

private:
    bool OpenDevice(const char* driver);
    Mix_Chunk* Chunk(const std::string& clip);
    int PlayEffect(const Playback& playback);
    int PlayMusic(const Playback& playback);
    void PauseEffects();
    bool EveryEffectPaused() const;
    // The channel that plays the voice now, or -1.
    int ChannelOf(int voice) const;
    std::string PathOf(const std::string& clip) const { return folder + "/" + clip + ".ogg"; }

    std::string folder;
    bool open = false;
    bool audible = false;
    int lastVoice = 0;
    std::vector<int> channelVoices;            // the voice that each channel was last given
    std::map<std::string, Mix_Chunk*> chunks;  // null for a clip that cannot be read
    std::map<std::string, float> lengths;      // seconds
    Mix_Music* music = nullptr;
    int musicVoice = 0;
};
