#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "Platform/AudioOutput.h"

// Notes what would be heard.
class RecordedAudio : public AudioOutput {
public:
    std::vector<Playback> played;     // all that was started, in order
    std::map<int, Playback> playing;  // loops and music, by voice
    float clipLength = 60;            // seconds

    int TimesPlayed(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(played, clip, &Playback::clip));
    }
    // Null unless that loop or track is on.
    const Playback* Playing(const std::string& clip) const {
        for (const auto& [voice, playback] : playing) {
            if (playback.clip == clip) return &playback;
        }
        return nullptr;
    }

    int Play(const Playback& playback) override {
        played.push_back(playback);
        ++lastVoice;
        if (playback.loop || playback.streamed) playing[lastVoice] = playback;
        return lastVoice;
    }
    void SetVolume(int voice, float volume) override {
        if (playing.contains(voice)) playing[voice].volume = volume;
    }
    void Stop(int voice) override { playing.erase(voice); }
    float Length(const std::string&) override { return clipLength; }

private:
    int lastVoice = 0;
};
