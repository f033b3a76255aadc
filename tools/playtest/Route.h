#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vectors.h"

class Collider;

// Plans a walk across the office floor as a player who knows the place would take it: round the furniture,
// and round every stand, slot, sign and zone that would act on the player on the way, except the one that
// the walk is for. The floor is read from the navigation mesh onto a grid, again whenever the mesh is baked.
class Route {
public:
    // The turning points from `from` to `to`, the last one `to` itself. When the zones leave no way, the
    // way ignores them; when the floor leaves none, the straight line.
    // With `wide`, the way also keeps a cell clear of the floor's edges, away from the start and the end: for
    // when the body has caught on a corner that the narrower way hugs.
    std::vector<Vec3> Plan(Vec3 from, Vec3 to, bool wide = false);

    // The floor inside a zone nearest its middle, where a player stands to use it; none when it has no floor.
    std::optional<Vec3> SpotIn(const Bounds& box);

    static constexpr float cell = 0.25f;   // units of the grid
    static constexpr float margin = 0.4f;  // units kept from a zone to be avoided: the player's body
    static constexpr float body = 0.3f;    // half the player's width

private:
    struct Grid;
    void Sample();
    std::vector<Vec3> Search(Vec3 from, Vec3 to, const std::vector<bool>& blocked) const;
    bool Clear(int fromCell, int toCell, const std::vector<bool>& blocked) const;
    std::vector<bool> Zones(Vec3 from, Vec3 to) const;
    // Marks in `blocked` the floor's cells beside a cell without floor, except within a unit of the two ends.
    void AddEdges(Vec3 from, Vec3 to, std::vector<bool>& blocked) const;
    int CellAt(Vec3 point) const;
    int NearestWalkable(Vec3 point) const;  // -1 when no cell is
    Vec3 CentreOf(int index) const;

    static constexpr float west = -26, south = -12, east = 26, north = 30;  // the office and its street
    int columns = 0, rows = 0;
    int sampledBake = -1;
    std::vector<bool> walkable;
};
