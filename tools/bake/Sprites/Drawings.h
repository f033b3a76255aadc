#pragma once

#include <filesystem>
#include <map>
#include <string>

// The SVG text of one sprite.
struct Drawing {
    std::string place;  // the file or row that it comes from
    std::string svg;
};

using Drawings = std::map<std::string, Drawing>;

// Every sprite of the folder by name: its SVG files, and the rows of its CSV files drawn with their
// templates. data/README.md describes the forms.
Drawings ReadDrawings(const std::filesystem::path& folder);
