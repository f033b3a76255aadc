/*
 * Cuts a game's name by characters and not by bytes, so that a cut does not land inside a
 * multi-byte character. ShowGameName tries lengths against the label itself, while ShortGameName
 * cuts to a fixed count; both work from the byte offsets that CharacterStarts collects.
 */
#include "Scripts/GUI/Publishing/GameNameLabel.h"

#include <vector>

#include "Engine/Ui/Text.h"

namespace {

// Where each character of UTF-8 text starts.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are passed over, so a two-byte "é"
        // gives one start.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

// The first `count` characters.
std::string Prefix(const std::string& text, const std::vector<size_t>& starts, size_t count) {
    return text.substr(0, count < starts.size() ? starts[count] : text.size());
}

}  // namespace

void ShowGameName(Text& label, const std::string& name) {
    label.richText = false;
    label.text = name;
    if (!label.Overflows()) return;
    // The longest start of the name that fits with the ellipsis.
    const std::vector<size_t> starts = CharacterStarts(name);
    size_t low = 0;
    size_t high = starts.size();
    while (low < high) {
        // Rounding up keeps the search moving: with low 3 and high 4 it tries 4, where rounding
        // down would try 3 again and again once 3 fits.
        const size_t middle = (low + high + 1) / 2;
        label.text = Prefix(name, starts, middle) + "…";
        if (label.Overflows()) {
            high = middle - 1;
        } else {
            low = middle;
        }
    }
    // The last length tried may have overflowed, so the text is set once more from low. If not
    // even one character fits, low is 0 and the ellipsis stands alone.
    label.text = Prefix(name, starts, low) + "…";
}

std::string ShortGameName(const std::string& name, size_t maxCharacters) {
    const std::vector<size_t> starts = CharacterStarts(name);
    if (starts.size() <= maxCharacters) return name;
    // The ellipsis comes on top of the limit: a limit of 28 gives up to 29 characters.
    return Prefix(name, starts, maxCharacters) + "…";
}
