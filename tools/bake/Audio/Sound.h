#pragma once

#include <cstddef>
#include <vector>

// Samples from -1 to 1, channels interleaved, and the steps of mixing and mastering them.
struct Sound {
    static constexpr int rate = 44100;  // frames a second

    // Adds another sound with as many channels, `start` seconds in, growing to hold it.
    void Mix(const Sound& layer, float start);
    // Sets the loudest fifth of a second to an RMS level in decibels of full scale.
    void SetLoudness(float decibels);
    // Lowers the whole sound if its peak leaves no room for the encoder and for other sounds.
    void KeepHeadroom();
    // Cuts the inaudible tail and makes the sound start and end at rest.
    void Trim();
    // Makes a loop of that length: whatever rings past the end is added to the start.
    void Wrap(float seconds);

    int channels = 1;
    std::vector<float> samples;

private:
    size_t SamplesIn(float seconds) const;
    float Peak() const;
    void Scale(float gain);
};
