#pragma once

#include <string>

// Text comes and goes as UTF-8, and is laid out by character. A broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);
// Removes the last whole character, however many bytes it takes.
void PopUtf8(std::string& text);
