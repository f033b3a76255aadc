/*
 * Packs pictures into one square sheet by keeping a skyline, the first free row of each column,
 * and putting each new picture where that skyline lets it sit highest, leftmost on a tie.
 */
#include "bake/Sprites/Atlas.h"

#include <algorithm>

std::optional<Atlas::Place> Atlas::Add(const Picture& picture) {
    const int width = picture.width + 2 * margin;
    const int height = picture.height + 2 * margin;
    Place best{0, size};
    for (int x = 0; x + width <= size; ++x) {
        // With equal neighbours, starting one column further right can't give a smaller maximum,
        // so the scan is skipped.
        if (x > 0 && filledTo[x] == filledTo[x - 1]) continue;
        const int y = *std::max_element(filledTo.begin() + x, filledTo.begin() + x + width);
        if (y < best.y) best = {x, y};
    }
    if (best.y + height > size) return std::nullopt;

    std::fill_n(filledTo.begin() + best.x, width, best.y + height);
    const Place place{best.x + margin, best.y + margin};
    sheet.Paste(picture, place.x, place.y, margin);
    return place;
}
