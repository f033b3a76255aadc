// Measures the baked Ogg files, decoded again, since that is what players hear.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>

#include "Content/Data/Workbench.h"
#include "bake/Common/Csv.h"
#include "bake/Common/Files.h"
#include "bake/Common/Programs.h"

namespace {

constexpr size_t second = 44100;  // samples

using Samples = std::vector<float>;

// Compares only as far as the shorter clip reaches. The start value 0.0 makes the sum a double; a
// float would lose precision over long clips.
double Product(std::span<const float> a, std::span<const float> b) {
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

// RMS of the loudest fifth of a second, in decibels of full scale.
double Loudness(std::span<const float> samples) {
    // Windows start every half window, so a burst cut by the edge of one window falls inside the
    // next. A part shorter than the window is still divided by the full length, as if silence
    // followed.
    constexpr size_t window = second / 5;
    double highest = 0;
    for (size_t start = 0; start < samples.size(); start += window / 2) {
        const auto part = samples.subspan(start, std::min(window, samples.size() - start));
        highest = std::max(highest, Product(part, part));
    }
    // This is the mean square, not its root, hence the factor 10 instead of 20: 0.01 gives -20 dB.
    return 10 * std::log10(highest / window);
}

float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

class ShippedSounds : public Workbench {
protected:
    struct Clip {
        std::string name;
        float loop;       // seconds, or 0
        Samples samples;  // the first channel
    };

    std::vector<Clip> Decode(bool music) {
        std::vector<Clip> clips;
        for (const CsvRow& row : Csv::Read(DATA_SOURCES "/audio/Sounds.csv").rows) {
            const std::string& name = row.Text("sound");
            // Keeps the names that start with "Music" when `music` is true, and all the others
            // when it is false.
            if (name.starts_with("Music") != music) continue;
            // Sox writes bare 32-bit floats without a header, so the size of the file gives the
            // number of samples. Each clip overwrites the file of the one before.
            RunProgram({"sox", BAKED_DATA "/audio/" + name + ".ogg", folder / "clip.f32", "remix", "1"},
                       name);
            const std::string bytes = ReadFile(folder / "clip.f32");
            clips.push_back({name, row.Number("loop"), Samples(bytes.size() / sizeof(float))});
            std::memcpy(clips.back().samples.data(), bytes.data(), bytes.size());
        }
        return clips;
    }

    static void ExpectClean(const Clip& clip) {
        const auto [lowest, highest] = std::ranges::minmax(clip.samples);
        EXPECT_LT(std::max(-lowest, highest), 0.8f) << "too close to clipping";
        const double mean =
            std::accumulate(clip.samples.begin(), clip.samples.end(), 0.0) / clip.samples.size();
        EXPECT_NEAR(mean, 0, 0.003) << "an offset thumps instead of sounding";
        // A loop may start and end away from zero, as long as its two ends meet; the test of loops
        // checks that.
        if (clip.loop > 0) return;
        EXPECT_NEAR(clip.samples.front(), 0, 0.01) << "starts with a click";
        EXPECT_NEAR(clip.samples.back(), 0, 0.01) << "ends with a click";
    }
};

TEST_F(ShippedSounds, TunesAreLongCleanAndEquallyLoud) {
    const auto tunes = Decode(true);
    EXPECT_GE(tunes.size(), 2u);
    for (const Clip& tune : tunes) {
        SCOPED_TRACE(tune.name);
        ExpectClean(tune);
        ASSERT_GE(tune.samples.size(), 60 * second);
        // Each ten seconds are measured alone, so a quiet passage can't hide behind a loud one. A
        // shorter rest is left out: in a tune of 65 s the last window starts at 50 s.
        for (size_t start = 0; start + 10 * second < tune.samples.size(); start += 10 * second) {
            EXPECT_NEAR(Loudness(std::span(tune.samples).subspan(start, 10 * second)), -19, 3.5)
                << start / second << " s in";
        }
    }
}

TEST_F(ShippedSounds, EffectsAreShortCleanEvenAndDistinct) {
    const auto effects = Decode(false);
    for (auto effect = effects.begin(); effect != effects.end(); ++effect) {
        SCOPED_TRACE(effect->name);
        const Samples& a = effect->samples;
        ExpectClean(*effect);
        EXPECT_NEAR(Loudness(a), -23, 5.5);
        EXPECT_TRUE(effect->loop > 0 || a.size() < 2.5 * second);
        for (auto other = effects.begin(); other != effect; ++other) {
            const Samples& b = other->samples;
            // Dividing by both energies takes loudness out of the comparison: copies at different
            // volumes give 1, and the absolute value catches an inverted copy too.
            EXPECT_LT(std::abs(Product(a, b)) / std::sqrt(Product(a, a) * Product(b, b)), 0.5)
                << "too like " << other->name;
        }
    }
}

TEST_F(ShippedSounds, LoopsJoinWithoutAClick) {
    constexpr size_t near = second / 200;
    for (const auto& [name, loop, samples] : Decode(false)) {
        if (loop == 0) continue;
        ASSERT_EQ(samples.size(), std::lround(loop * second)) << name;
        const std::span all(samples);
        // Playing on from the last sample to the first is one more step, so it may be about as
        // large as the steps within 5 ms of the join.
        const float usualStep = std::max(LargestStep(all.first(near)), LargestStep(all.last(near)));
        EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep + 0.002f) << name;
    }
}

}  // namespace
