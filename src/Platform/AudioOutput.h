#pragma once

#include <string>

// Plays the shipped sounds by clip name.
class AudioOutput {
public:
    struct Playback {
        std::string clip;
        float volume = 1;  // 0..1
        bool loop = false;
        bool streamed = false;  // read while it plays, as suits music; one at a time
    };

    virtual ~AudioOutput() = default;

    // Returns the voice that plays it; 0 names none. The calls below ignore a voice that has ended.
    virtual int Play(const Playback& playback) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    // In seconds.
    virtual float Length(const std::string& clip) = 0;
};
