#pragma once

#include <string>

class Text;

// Shows a game's name exactly as the player typed it: markup in it is not markup, and a name too long for
// its label, even at the smallest size, is cut short with an ellipsis instead of running out of it.
void ShowGameName(Text& label, const std::string& name);
// The name cut to at most that many characters, with an ellipsis where it was cut, for a sentence that
// must keep its shape.
std::string ShortGameName(const std::string& name, size_t maxCharacters);
