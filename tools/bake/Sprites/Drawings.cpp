/*
 * Gathers the SVG text of all sprites into one map, whose keys must be unique. Plain SVG files go
 * in first, then the table rows with their templates filled in, then the aliases, which copy what
 * is already there. Only then is the shared content put into each drawing, so that every kind of
 * sprite gets it once.
 */
#include "bake/Sprites/Drawings.h"

#include "bake/Common/BakeError.h"
#include "bake/Common/Csv.h"
#include "bake/Common/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* templatesFolder = "templates";

std::string FillTemplate(std::string svg, const CsvRow& row) {
    for (size_t open = svg.find('{'); open != std::string::npos; open = svg.find('{', open)) {
        // For "{w}" at 0 the length is 2: three characters are replaced and the column is "w". The
        // next search starts at the inserted text, so a placeholder inside a value is filled too.
        const size_t length = svg.find('}', open) - open;
        svg.replace(open, length + 1, row.Text(svg.substr(open + 1, length - 1)));
    }
    return svg;
}

// What stands between the opening and the closing tag of a document.
std::string Inside(const std::string& svg) {
    const size_t start = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

// A name that is taken leaves the first drawing in the map, so the error can name both places.
void Add(Drawings& drawings, const std::string& name, const Drawing& drawing) {
    const auto [entry, isNew] = drawings.emplace(name, drawing);
    if (!isNew) throw BakeError(drawing.place, name + " is also drawn by " + entry->second.place);
}

void AddRows(Drawings& drawings, const fs::path& folder, const fs::path& file) {
    for (const CsvRow& row : Csv::Read(file).rows) {
        const fs::path source = folder / templatesFolder / (row.Text("template") + ".svg");
        if (!fs::exists(source)) throw BakeError(row.place, "there is no " + source.string());
        Add(drawings, row.Text("name"), {row.place, FillTemplate(ReadFile(source), row)});
    }
}

// An alias finds only sprites added before it, so an alias of another alias must stand further
// down in the file.
void AddAliases(Drawings& drawings, const fs::path& file) {
    for (const CsvRow& row : Csv::Read(file).rows) {
        const auto original = drawings.find(row.Text("same_as"));
        if (original == drawings.end()) throw BakeError(row.place, "no sprite is " + row.Text("same_as"));
        Add(drawings, row.Text("name"), {row.place, original->second.svg});
    }
}

}  // namespace

Drawings ReadDrawings(const fs::path& folder) {
    Drawings drawings;
    for (const fs::path& file : FilesBelow(folder, ".svg")) {
        if (file.parent_path() == folder / templatesFolder) continue;
        // The name keeps its subfolder and loses its extension: ui/Coin.svg below the folder
        // becomes "ui/Coin".
        const std::string name = file.lexically_relative(folder).replace_extension().string();
        Add(drawings, name, {file.string(), ReadFile(file)});
    }
    const fs::path aliases = folder / "Aliases.csv";
    for (const fs::path& file : FilesBelow(folder, ".csv")) {
        if (file != aliases) AddRows(drawings, folder, file);
    }
    AddAliases(drawings, aliases);

    const std::string shared = Inside(ReadFile(folder / templatesFolder / "Shared.svg"));
    for (auto& [name, drawing] : drawings) {
        const size_t end = drawing.svg.rfind("</svg>");
        if (end == std::string::npos) throw BakeError(drawing.place, "</svg> is missing");
        drawing.svg.insert(end, shared);
    }
    return drawings;
}
