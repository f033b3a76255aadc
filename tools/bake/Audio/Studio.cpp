/*
 * Turns scores and effect chains into samples by running outside programs, and writes finished
 * samples as Ogg. Everything passes through one raw file in `scratch`: Record has SoX write it and
 * loads it, while Encode writes it and has SoX read it. Each call overwrites the files of the one
 * before, so two studios must not share a scratch folder at the same time.
 */
#include "bake/Audio/Studio.h"

#include <cstring>

#include "bake/Common/Files.h"
#include "bake/Common/Programs.h"

namespace fs = std::filesystem;

namespace {

const std::string rate = std::to_string(Sound::rate);
// SoX takes the format from the extension: 32-bit floats without a header.
constexpr const char* rawName = "samples.f32";

void RunSox(std::initializer_list<std::vector<std::string>> parts, const std::string& place) {
    // -R fixes the seed of the noise; -V1 prints errors only.
    std::vector<std::string> command = {"sox", "-R", "-V1"};
    for (const auto& part : parts) command.insert(command.end(), part.begin(), part.end());
    RunProgram(command, place);
}

}  // namespace

Sound Studio::Play(const fs::path& score, const std::string& place) const {
    const fs::path midi = scratch / "score.mid";
    const fs::path wave = scratch / "score.wav";
    // The folder serves all the layers of a sound, so without this an earlier score could be
    // played if abc2midi wrote nothing.
    fs::remove(midi);
    RunProgram({"abc2midi", score, "-silent", "-o", midi}, place);
    RunProgram({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--chorus=0", "--sample-rate=" + rate,
                "-o", "synth.dynamic-sample-loading=1", "--audio-file-format=float",
                "--fast-render=" + wave.string(), soundFont, midi},
               place);
    return Record({wave}, {}, place);
}

Sound Studio::Synthesise(const std::vector<std::string>& effects, const std::string& place) const {
    return Record({"-r", rate, "--null"}, effects, place);
}

void Studio::Encode(const Sound& sound, const fs::path& ogg) const {
    // Uses the studio's channel count, not the sound's, so the two must agree.
    const auto* bytes = reinterpret_cast<const char*>(sound.samples.data());
    WriteFile(scratch / rawName, {bytes, sound.samples.size() * sizeof(float)});
    ReplaceFile(ogg, [&](const fs::path& draft) { RunSox({RawFile(), {"-C", "5", draft}}, ogg); });
}

// The raw file has no header, so rate and channels must be given both when SoX writes it and when
// it reads it.
std::vector<std::string> Studio::RawFile() const {
    return {"-r", rate, "-c", std::to_string(channels), scratch / rawName};
}

Sound Studio::Record(const std::vector<std::string>& input, const std::vector<std::string>& effects,
                     const std::string& place) const {
    // SoX expects this order: input, output, then effects. Naming the channels for the output
    // makes it convert inputs that have another number.
    RunSox({input, RawFile(), effects}, place);
    const std::string bytes = ReadFile(scratch / rawName);
    Sound sound;
    sound.channels = channels;
    sound.samples.resize(bytes.size() / sizeof(float));
    // The file must hold whole floats, since every byte is copied: one second of mono is 176400
    // bytes and 44100 samples.
    std::memcpy(sound.samples.data(), bytes.data(), bytes.size());
    return sound;
}
