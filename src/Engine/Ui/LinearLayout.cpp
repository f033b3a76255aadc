/*
 * Sums the children's sizes along the line, takes the largest across it, and sets them one after
 * another. `Measure` changes no child, while `Arrange` writes their sizes and corners. Both read
 * the control options in the same way, swapped for a column, so an axis that is controlled in one
 * is controlled in the other.
 */
#include "Engine/Ui/LinearLayout.h"

#include <algorithm>

// Along is X for a row and Y for a column; the other axis is across.

Vec2 LinearLayout::Measure(const std::vector<Child>& children, Vec2) const {
    const int along = vertical ? 1 : 0;
    const bool controlAlong = vertical ? options.controlChildHeight : options.controlChildWidth;
    const bool controlAcross = vertical ? options.controlChildWidth : options.controlChildHeight;
    Vec2 size(0);
    for (const Child& child : children) {
        size[along] += (controlAlong ? child.preferred : child.size)[along];
        size[1 - along] =
            std::max(size[1 - along], (controlAcross ? child.preferred : child.size)[1 - along]);
    }
    // Gaps lie only between neighbours: three children of 50 with spacing 10 need 150 + 20 = 170.
    // Without children the unsigned `size() - 1` would wrap round to a huge count.
    if (!children.empty()) size[along] += options.spacing[along] * static_cast<float>(children.size() - 1);
    return size;
}

Vec2 LinearLayout::Arrange(std::vector<Child>& children, Vec2 area, std::vector<Vec2>& corners) const {
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const bool controlAlong = vertical ? options.controlChildHeight : options.controlChildWidth;
    const bool controlAcross = vertical ? options.controlChildWidth : options.controlChildHeight;
    const float fraction = AlignmentFraction(options.childAlignment)[across];
    float thickness = controlAcross ? std::max(area[across], 0.0f) : 0;
    for (Child& child : children) {
        if (controlAlong) child.size[along] = child.preferred[along];
        if (controlAcross) child.size[across] = thickness;
        thickness = std::max(thickness, child.size[across]);
    }
    float length = 0;
    for (const Child& child : children) {
        Vec2 corner(0);
        corner[along] = vertical ? -length : length;
        // Each child sits across the line as the alignment asks.
        const float room = thickness - child.size[across];
        // With thickness 100 and a child of 40 the room is 60; at fraction 0.5 a row's child
        // starts at -30 and a column's at 30.
        corner[across] = vertical ? room * fraction : -room * (1 - fraction);
        corners.push_back(corner);
        length += child.size[along] + options.spacing[along];
    }
    if (!children.empty()) length -= options.spacing[along];
    Vec2 block(0);
    block[along] = length;
    block[across] = thickness;
    return block;
}
