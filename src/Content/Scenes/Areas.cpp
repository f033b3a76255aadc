/*
 * Ground is split into rectangles by a sweep: vertical cuts at the holes' sides make columns, and
 * a south-to-north walk up each column emits the gaps between its holes.
 */
#include "Content/Scenes/Areas.h"

#include <algorithm>
#include <utility>

using layout::Area;

std::vector<Area> AreasAround(Area region, const std::vector<Area>& holes) {
    // Cut the region into columns at every side of a hole; within a column each hole spans it or misses it.
    std::vector<float> edges{region.west, region.east};
    for (const Area& hole : holes) {
        for (const float x : {hole.west, hole.east}) {
            if (x > region.west && x < region.east) edges.push_back(x);
        }
    }
    std::sort(edges.begin(), edges.end());
    // Holes that share a side would otherwise give columns of zero width and so empty pieces.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Area> pieces;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float west = edges[i];
        const float east = edges[i + 1];
        std::vector<std::pair<float, float>> covered;
        for (const Area& hole : holes) {
            if (hole.west <= west && hole.east >= east) covered.emplace_back(hole.south, hole.north);
        }
        std::sort(covered.begin(), covered.end());
        float south = region.south;
        const auto open = [&](float north) {
            if (north > south) pieces.push_back({west, east, south, north});
        };
        for (const auto& [from, to] : covered) {
            open(std::min(from, region.north));
            // The clamp never lets the walk step back south when one hole lies inside another. In
            // a region from 0 to 10, holes 2 to 6 and 3 to 4 leave pieces 0 to 2 and 6 to 10.
            south = std::clamp(to, south, region.north);
        }
        open(region.north);
    }
    return pieces;
}
