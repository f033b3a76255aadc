#include "Platform/Linux/MixerAudio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int sampleRate = 44100;      // hertz, that of the baked clips
constexpr int bufferFrames = 1024;     // about 23 ms: short enough for a button's click
constexpr int firstChannelCount = 32;  // effects at once before more channels are made
constexpr const char* silentDriver = "dummy";

// Whether the kernel knows a sound card. Without one, ALSA's library fills the error stream as it gives up.
bool HasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    for (std::string line; std::getline(cards, line);) {
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]))) return true;
    }
    return false;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(std::string folder, const char* driver) : folder(std::move(folder)) {
    // Sound servers can still reach a card elsewhere. The user's own choice of driver comes first.
    if (!driver && !HasSoundCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    audible = OpenDevice(driver);
    open = audible || OpenDevice(silentDriver);
    audible = audible && std::string_view(SDL_GetCurrentAudioDriver()) != silentDriver;
    if (!open) return;
    Mix_AllocateChannels(firstChannelCount);
    channelVoices.assign(firstChannelCount, 0);
}

MixerAudio::~MixerAudio() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music) Mix_FreeMusic(music);
    for (const auto& [clip, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::IsPlaying(int voice) const {
    if (!open || voice == 0) return false;
    if (voice == musicVoice) return Mix_PlayingMusic() != 0;
    return ChannelOf(voice) >= 0;
}

void MixerAudio::SetPaused(bool paused) {
    if (!open) return;
    if (paused) {
        PauseEffects();
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

int MixerAudio::Play(const Playback& playback) {
    if (!open) return ++lastVoice;
    return playback.streamed ? PlayMusic(playback) : PlayEffect(playback);
}

void MixerAudio::SetVolume(int voice, float volume) {
    if (!IsPlaying(voice)) return;
    if (voice == musicVoice) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else {
        Mix_Volume(ChannelOf(voice), MixerVolume(volume));
    }
}

void MixerAudio::Stop(int voice) {
    if (!IsPlaying(voice)) return;
    if (voice == musicVoice) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(ChannelOf(voice));
    }
}

float MixerAudio::Length(const std::string& clip) {
    if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
    float length = 0;
    // Opening the clip as music reads only what it needs to learn the length.
    if (Mix_Music* track = open ? Mix_LoadMUS(PathOf(clip).c_str()) : nullptr) {
        length = static_cast<float>(std::max(0.0, Mix_MusicDuration(track)));
        Mix_FreeMusic(track);
    }
    return lengths[clip] = length;
}

void MixerAudio::PauseEffects() {
    // The mixer marks a paused channel with the clock's milliseconds, and a mark of 0 means none. In the
    // clock's first millisecond (or the one where it wraps, every 49 days) the pause is lost: so it is made
    // again until every playing channel holds it, on the next millisecond at the latest.
    for (Mix_Pause(-1); !EveryEffectPaused(); Mix_Pause(-1)) SDL_Delay(1);
}

bool MixerAudio::EveryEffectPaused() const {
    for (int channel = 0; channel < static_cast<int>(channelVoices.size()); ++channel) {
        if (Mix_Playing(channel) && !Mix_Paused(channel)) return false;
    }
    return true;
}

bool MixerAudio::OpenDevice(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0) return true;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
    const auto [known, added] = chunks.try_emplace(clip, nullptr);
    if (added) known->second = Mix_LoadWAV(PathOf(clip).c_str());
    return known->second;
}

int MixerAudio::PlayEffect(const Playback& playback) {
    Mix_Chunk* chunk = Chunk(playback.clip);
    if (!chunk) return 0;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy: make as many again.
        channel = static_cast<int>(channelVoices.size());
        channelVoices.resize(channelVoices.size() * 2, 0);
        Mix_AllocateChannels(static_cast<int>(channelVoices.size()));
    }
    // The volume is set first, so that the beginning is not heard at the channel's previous one.
    Mix_Volume(channel, MixerVolume(playback.volume));
    if (Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0) < 0) return 0;
    channelVoices[channel] = ++lastVoice;
    return lastVoice;
}

int MixerAudio::PlayMusic(const Playback& playback) {
    Mix_HaltMusic();
    if (music) Mix_FreeMusic(music);
    musicVoice = 0;
    music = Mix_LoadMUS(PathOf(playback.clip).c_str());
    if (!music) return 0;
    Mix_VolumeMusic(MixerVolume(playback.volume));
    if (Mix_PlayMusic(music, playback.loop ? -1 : 1) != 0) return 0;
    musicVoice = ++lastVoice;
    return musicVoice;
}

int MixerAudio::ChannelOf(int voice) const {
    const auto found = std::ranges::find(channelVoices, voice);
    if (found == channelVoices.end()) return -1;
    const int channel = static_cast<int>(found - channelVoices.begin());
    return Mix_Playing(channel) ? channel : -1;
}
