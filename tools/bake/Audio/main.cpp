// Bakes one sound of data/audio into the Ogg file of its name.

#include <algorithm>
#include <iterator>
#include <sstream>

#include "bake/Audio/Studio.h"
#include "bake/Common/BakeError.h"
#include "bake/Common/Csv.h"
#include "bake/Common/Programs.h"

namespace fs = std::filesystem;

namespace {

// The values of a cell that holds several, with blanks between them.
template <class T>
std::vector<T> List(const CsvRow& row, const std::string& column) {
    std::istringstream cell(row.Text(column));
    std::vector<T> values(std::istream_iterator<T>(cell), {});
    // Reading stops at the first value that does not parse, short of the end of the cell: "0 1.5
    // x" as numbers yields two values and then fails here. An empty cell fails too.
    if (values.empty() || !cell.eof()) throw BakeError(row.place, "the list of " + column + " is malformed");
    return values;
}

std::vector<CsvRow> RowsOf(const std::string& sound, const fs::path& file) {
    std::vector<CsvRow> rows = Csv::Read(file).rows;
    std::erase_if(rows, [&](const CsvRow& row) { return row.Text("sound") != sound; });
    // Callers can rely on at least one row, which makes front() in Bake valid.
    if (rows.empty()) throw BakeError(file.string(), "no row is for " + sound);
    return rows;
}

void AddLayer(Sound& mix, const CsvRow& row, const Studio& studio, const fs::path& sources) {
    const std::string& source = row.Text("source");
    // A name that ends in ".abc" is a score below `sources`; anything else is a SoX effect chain,
    // split at blanks.
    Sound layer = source.ends_with(".abc") ? studio.Play(sources / source, row.place)
                                           : studio.Synthesise(List<std::string>(row, "source"), row.place);
    // The layer is rendered and levelled once, then the same samples are added at each start.
    layer.SetLoudness(row.Number("level"));
    for (const float start : List<float>(row, "starts")) {
        if (start < 0) throw BakeError(row.place, "a layer starts before its sound");
        mix.Mix(layer, start);
    }
}

void Bake(const fs::path& sources, const fs::path& soundFont, const fs::path& scratch, const fs::path& ogg) {
    const std::string name = ogg.stem();
    const CsvRow recipe = RowsOf(name, sources / "Sounds.csv").front();
    // The subfolder keeps sounds that share a scratch folder from overwriting each other's files.
    const Studio studio{soundFont, scratch / name, recipe.Integer("channels")};
    fs::create_directories(studio.scratch);

    Sound mix;
    // Must come before the first Mix, which turns seconds into samples by this count.
    mix.channels = studio.channels;
    for (const CsvRow& layer : RowsOf(name, sources / "Layers.csv")) AddLayer(mix, layer, studio, sources);
    if (const float loop = recipe.Number("loop"); loop > 0) {
        // A loop is not trimmed, because the lead-in and the fade would leave a gap at its seam.
        mix.Wrap(loop);
    } else {
        mix.Trim();
    }
    // Follows Wrap and Trim, since both change the samples it measures. KeepHeadroom comes after
    // it, because the gain may push the peak too high; the sound then ends up quieter than asked.
    mix.SetLoudness(recipe.Number("loudness"));
    mix.KeepHeadroom();
    studio.Encode(mix, ogg);
    fs::remove_all(studio.scratch);
}

}  // namespace

int main(int argc, char** argv) {
    return RunBaker(argc, argv, {"SOURCES", "SOUND_FONT", "SCRATCH", "OUTPUT.ogg"},
                    [](const auto& paths) { Bake(paths[0], paths[1], paths[2], paths[3]); });
}
