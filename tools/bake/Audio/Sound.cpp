/*
 * Mixes, levels and shapes interleaved samples in memory. Lengths in seconds go through SamplesIn,
 * which gives whole frames, so offsets and cuts never swap the channels. Set `channels` before the
 * first call, since every such length depends on it. The loudness and headroom steps measure the
 * samples and then apply one gain to the whole sound through Scale.
 */
#include "bake/Audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float loudnessWindow = 0.2f;  // seconds; about what the ear sums up
constexpr float highestPeak = -3;       // decibels of full scale
constexpr float inaudible = -50;        // decibels below the peak
constexpr float fadeTime = 0.01f;       // seconds
constexpr float leadIn = 0.005f;        // seconds; the encoder smears a sharp attack into what precedes it

// Converts decibels to a factor for amplitude, not power: -20 gives 0.1 and 0 gives 1.
float Gain(float decibels) { return std::pow(10.f, decibels / 20); }

}  // namespace

// Growing fills with zeros, so a layer may start beyond the present end. `start` must not be
// negative, as the offset is unsigned.
void Sound::Mix(const Sound& layer, float start) {
    const size_t offset = SamplesIn(start);
    samples.resize(std::max(samples.size(), offset + layer.samples.size()));
    for (size_t i = 0; i < layer.samples.size(); ++i) samples[offset + i] += layer.samples[i];
}

void Sound::SetLoudness(float decibels) {
    const size_t window = SamplesIn(loudnessWindow);
    double energy = 0;
    double highest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2);
        // Drops the sample that leaves the window, so `energy` covers the latest 0.2 seconds
        // without summing them anew at each step.
        if (i >= window) energy -= std::pow(samples[i - window], 2);
        highest = std::max(highest, energy);
    }
    if (highest == 0) throw std::runtime_error("a silent sound has no loudness to set");
    // Dividing by the full window treats a shorter sound as if silence filled the rest. For
    // example, an RMS of 0.05 and a target of -20 decibels give a factor of 0.1 / 0.05 = 2.
    Scale(static_cast<float>(Gain(decibels) / std::sqrt(highest / window)));
}

void Sound::KeepHeadroom() { Scale(std::min(1.f, Gain(highestPeak) / Peak())); }

void Sound::Trim() {
    const float floor = Peak() * Gain(inaudible);
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    const size_t fade = SamplesIn(fadeTime);
    // Counts the samples up to the last audible one, rounded down to whole frames: in stereo, 5
    // becomes 4. The fade is added behind that, so a frame cut by the rounding opens the fade
    // instead of being lost.
    samples.resize((samples.rend() - last) / channels * channels + fade);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    samples.insert(samples.begin(), SamplesIn(leadIn), 0);
}

void Sound::Wrap(float seconds) {
    std::vector<float> loop(SamplesIn(seconds));
    // A tail longer than the loop goes round several times: in a loop of 4 samples, sample 9 lands
    // on 1. The loop must hold at least one frame.
    for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    samples = std::move(loop);
}

size_t Sound::SamplesIn(float seconds) const { return std::lround(seconds * rate) * channels; }

float Sound::Peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

void Sound::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
}
