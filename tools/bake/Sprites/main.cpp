// Bakes data/sprites into sprites.png and its index, sprites.json.

#include <algorithm>
#include <array>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bake/Common/BakeError.h"
#include "bake/Common/Files.h"
#include "bake/Common/Programs.h"
#include "bake/Sprites/Atlas.h"
#include "bake/Sprites/Painter.h"

namespace fs = std::filesystem;

namespace {

// A painted picture and the sprites that show it.
struct Entry {
    Picture picture;
    // In the sorted order of the drawings map. The first name stands for all of them in errors and
    // for the border.
    std::vector<std::string> names;
};

// The edges that keep their size when the sprite is stretched: left, top, right, bottom.
std::array<int, 4> Border(const Drawing& drawing) {
    const std::string attribute = "data-border=\"";
    std::array<int, 4> border{};
    const size_t at = drawing.svg.find(attribute);
    if (at == std::string::npos) return border;
    // For data-border="4 4 8 8" the stream starts at the first 4, and the closing quote ends the
    // last number. Spaces must separate the numbers; a comma fails the check below. Without the
    // attribute all edges stay 0.
    std::istringstream numbers(drawing.svg.substr(at + attribute.size()));
    for (int& edge : border) numbers >> edge;
    if (!numbers) throw BakeError(drawing.place, "data-border needs four whole numbers");
    return border;
}

std::vector<Entry> PaintTallestFirst(const Drawings& drawings, Painter& painter) {
    std::vector<Entry> entries;
    std::map<fs::path, size_t> entryOfFile;
    for (const auto& [name, drawing] : drawings) {
        // Sprites that paint to the same file share one entry. If the file is known, emplace keeps
        // the old index and ignores the new one: when A and B share the first file, both get entry
        // 0 and the picture is loaded once.
        const auto [known, isNew] = entryOfFile.emplace(painter.Paint(name), entries.size());
        if (isNew) entries.push_back({Picture::Load(known->first)});
        entries[known->second].names.push_back(name);
    }
    // Sorts by height, then width, both falling. Being stable, it keeps equal sizes in name order,
    // so the layout doesn't vary between runs on the same input.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) {
        return std::pair(entry.picture.height, entry.picture.width);
    });
    return entries;
}

void Bake(const fs::path& sources, const fs::path& emojiFont, const fs::path& cache, const fs::path& output) {
    const Drawings drawings = ReadDrawings(sources);
    Painter painter(drawings, emojiFont, cache);
    Atlas atlas;
    nlohmann::json index;
    for (auto& [picture, names] : PaintTallestFirst(drawings, painter)) {
        const Drawing& drawing = drawings.at(names.front());
        if (picture.IsBlank()) throw BakeError(drawing.place, "the drawing shows nothing");
        // This comes before the atlas copies the picture, so the margin around it repeats the
        // spread colours too.
        picture.BleedColour();
        const auto place = atlas.Add(picture);
        if (!place) throw BakeError(drawing.place, "the atlas is full");
        for (const std::string& name : names) {
            // The position and size leave out the margin. Sprites with equal drawings point to the
            // same rectangle.
            index[name] = {{"x", place->x},
                           {"y", place->y},
                           {"w", picture.width},
                           {"h", picture.height},
                           {"border", Border(drawing)}};
        }
    }
    // Output is written only after every sprite has found a place, so an error before this point
    // leaves the earlier files as they were.
    atlas.Sheet().Save(output / "sprites.png");
    ReplaceFile(output / "sprites.json", [&](const fs::path& draft) { WriteFile(draft, index.dump()); });
}

}  // namespace

int main(int argc, char** argv) {
    return RunBaker(argc, argv, {"SOURCES", "EMOJI_FONT", "CACHE", "OUTPUT"},
                    [](const auto& paths) { Bake(paths[0], paths[1], paths[2], paths[3]); });
}
