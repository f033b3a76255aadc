#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Audio/Sound.h"

// Drives the sound tools: abc2midi and FluidSynth play scores, SoX synthesises and encodes. The same
// sources always give the same samples. `place` is the recipe row to blame when a tool fails.
struct Studio {
    Sound Play(const std::filesystem::path& score, const std::string& place) const;
    // `effects` is a SoX effect chain that starts with "synth".
    Sound Synthesise(const std::vector<std::string>& effects, const std::string& place) const;
    void Encode(const Sound& sound, const std::filesystem::path& ogg) const;

    std::filesystem::path soundFont;
    std::filesystem::path scratch;  // a folder of this studio's own
    int channels = 1;

private:
    std::vector<std::string> RawFile() const;
    Sound Record(const std::vector<std::string>& input, const std::vector<std::string>& effects,
                 const std::string& place) const;
};
