/*
 * Keeps one stoppable voice on the audio output, with 0 for none, and starts one-shots without
 * keeping their voices.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Scene/World.h"
#include "Platform/AudioOutput.h"
#include "Platform/Devices.h"

namespace {

AudioOutput& Output() { return *World::Current().devices.audio; }

}  // namespace

void AudioSource::Play() {
    // A second voice would overwrite the handle of the first, which could then no longer be
    // stopped.
    Stop();
    voice = Output().Play({clip, volume, loop, streamed});
}

void AudioSource::Stop() {
    if (voice) Output().Stop(std::exchange(voice, 0));
}

void AudioSource::PlayOneShot(const std::string& name, float volumeScale) {
    Output().Play({name, volume * volumeScale});
}

float AudioSource::Length() const { return Output().Length(clip); }

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (voice) Output().SetVolume(voice, volume);
}
