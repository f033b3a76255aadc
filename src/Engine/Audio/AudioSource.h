#pragma once

#include <string>

#include "Engine/Scene/Component.h"

// Plays one clip that it can stop and fade, and any number of one-shots beside it. Clips go by name.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool streamed = false;  // for music

    // Starts `clip` from its beginning.
    void Play();
    void Stop();
    void PlayOneShot(const std::string& name, float volumeScale = 1);
    // Of `clip`, in seconds.
    float Length() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    void OnDisable() override { Stop(); }

    float volume = 1;  // 0..1
    int voice = 0;
};
