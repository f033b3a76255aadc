#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels in memory: four bytes each, straight alpha, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Both throw a `FatalError` that names the file.
Picture LoadPicture(const std::string& path);
void SavePng(const Picture& picture, const std::string& path);
