// The ground around the building is laid in pieces that cover every spot outside the floors once, and none
// under them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Scenes/Areas.h"

namespace {

using layout::Area;

// The sides themselves don't count as inside, so a point on the border of two pieces would seem
// uncovered.
bool Inside(const Area& area, float x, float z) {
    return x > area.west && x < area.east && z > area.south && z < area.north;
}

struct Case {
    std::string name;
    Area region;
    std::vector<Area> holes;
};

TEST(AreasTest, PiecesCoverWhatNoHoleCoversExactlyOnce) {
    const Area region{-10, 10, 0, 8};
    const std::vector<Case> cases{
        {"no holes", region, {}},
        {"a hole in the middle", region, {{-2, 2, 3, 5}}},
        {"a hole over an edge and one past a corner", region, {{-12, -6, 2, 4}, {8, 14, 6, 11}}},
        {"holes side by side and overlapping, as the rooms are",
         region,
         {{-7, 7, 0, 6}, {-13, -7, 3, 6}, {-1, 3, 5, 9}}},
        {"a hole within another", region, {{-4, 4, 1, 7}, {-2, 2, 3, 4}}},
        {"a hole over all of it", region, {{-20, 20, -1, 9}}},
    };
    for (const Case& test : cases) {
        const std::vector<Area> pieces = AreasAround(test.region, test.holes);
        // Points off every edge, so that none lies on a side.
        for (float x = -9.97f; x < 10; x += 0.31f) {
            for (float z = 0.03f; z < 8; z += 0.29f) {
                int holes = 0;
                // Holes may overlap, so a point can lie in several; only whether there is any
                // matters below.
                for (const Area& hole : test.holes) holes += Inside(hole, x, z) ? 1 : 0;
                int covering = 0;
                for (const Area& piece : pieces) covering += Inside(piece, x, z) ? 1 : 0;
                // Asking for exactly 1 finds overlapping pieces, which give 2, as well as gaps,
                // which give 0. With the hole {-2, 2, 3, 5}, a point near (0, 4) must have no
                // piece.
                EXPECT_EQ(covering, holes > 0 ? 0 : 1) << test.name << " at " << x << ", " << z;
            }
        }
        // The points above all lie within the region, so they can't show a piece that sticks out
        // of it. Sharing an edge with the region is allowed.
        for (const Area& piece : pieces) {
            EXPECT_TRUE(piece.west >= region.west && piece.east <= region.east &&
                        piece.south >= region.south && piece.north <= region.north)
                << test.name;
        }
    }
}

}  // namespace
