/*
 * Lays a grid over the floor, searches it with A* and straightens the cells found into a few
 * turning points. Plan drives this: Sample reads the mesh into `walkable`, Zones and AddEdges mark
 * cells to avoid, and Search finds the way, again with fewer marks when it finds none. The grid's
 * size and `walkable` are kept between calls, and the other methods need Sample to have run first;
 * the marks belong to one plan.
 */
#include "Route.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"
#include "Scripts/Gameplay/Amenities/CoinsBagController.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Desks/DeliveryController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Purchase/PurchaseBuildingPoint.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"

namespace {

// A trigger that does something to a player who steps in.
bool ActsOnPlayer(const Object& zone) {
    // A new kind of zone has to be added here, or routes will lead straight through it.
    return zone.Get<DispenserController>() || zone.Get<ZoneSlotController>() ||
           zone.Get<TrashCanController>() || zone.Get<DeliveryController>() ||
           zone.Get<PrinterController>() || zone.Get<ToiletController>() ||
           zone.Get<RepairRoomController>() || zone.Get<PurchasePoint>() || zone.Get<PurchaseRoomPoint>() ||
           zone.Get<PurchaseBuildingPoint>() || zone.Get<AdsPointsController>() ||
           zone.Get<BankTruckController>() || zone.Get<CoinsBagController>();
}

// Compares x and z only, so height plays no part. A positive `grow` widens the box on each side, a
// negative one shrinks it.
bool Inside(const Bounds& box, Vec3 point, float grow) {
    return point.x >= box.min.x - grow && point.x <= box.max.x + grow && point.z >= box.min.z - grow &&
           point.z <= box.max.z + grow;
}

}  // namespace

// Points off the grid land in its border cells. The grid has 208 columns and 168 rows, so the
// point (0, 0) falls in column 104, row 48, which is index 48 * 208 + 104 = 10088; CentreOf turns
// that back into (0.125, 0.125).
int Route::CellAt(Vec3 point) const {
    const int column = std::clamp(static_cast<int>((point.x - west) / cell), 0, columns - 1);
    const int row = std::clamp(static_cast<int>((point.z - south) / cell), 0, rows - 1);
    return row * columns + column;
}

Vec3 Route::CentreOf(int index) const {
    return {west + (static_cast<float>(index % columns) + 0.5f) * cell, 0,
            south + (static_cast<float>(index / columns) + 0.5f) * cell};
}

void Route::Sample() {
    NavMesh& mesh = World::Current().Get<NavMesh>();
    if (!mesh.IsBaked()) mesh.Bake();
    // Going over the whole grid is costly, so it is done again only after a new bake.
    if (mesh.BakeCount() == sampledBake) return;
    sampledBake = mesh.BakeCount();
    columns = static_cast<int>((east - west) / cell);
    rows = static_cast<int>((north - south) / cell);
    walkable.assign(static_cast<size_t>(columns * rows), false);
    for (int index = 0; index < columns * rows; ++index) {
        const Vec3 centre = CentreOf(index);
        const auto nearest = mesh.NearestPoint(centre);
        // The mesh may lie up to half a cell, 0.125 units, from the centre across the floor;
        // height is left out of the distance.
        walkable[index] = nearest && glm::length(Flat(*nearest - centre)) < cell * 0.5f;
    }
}

std::vector<bool> Route::Zones(Vec3 from, Vec3 to) const {
    std::vector<bool> blocked(walkable.size(), false);
    for (BoxCollider* collider : FindAll<BoxCollider>()) {
        if (!collider->isTrigger || !collider->IsEnabled() || !ActsOnPlayer(collider->Owner())) continue;
        const Bounds box = collider->WorldBounds();
        // The zone that the walk starts in or is for is walked through.
        if (box.IsEmpty() || Inside(box, from, margin) || Inside(box, to, 0.05f)) continue;
        for (int index = 0; index < columns * rows; ++index) {
            // A zone from x = 2 to 3 blocks the centres from 1.625 to 3.375, which leaves room for
            // the body.
            if (!blocked[index] && Inside(box, CentreOf(index), margin)) blocked[index] = true;
        }
    }
    return blocked;
}

void Route::AddEdges(Vec3 from, Vec3 to, std::vector<bool>& blocked) const {
    for (int index = 0; index < columns * rows; ++index) {
        const Vec3 centre = CentreOf(index);
        // Near the two ends the cells stay open, because a place to use often lies close to
        // furniture and could not be reached otherwise.
        if (!walkable[index] || glm::length(Flat(centre - from)) < 1 || glm::length(Flat(centre - to)) < 1)
            continue;
        const int column = index % columns, row = index / columns;
        for (int dz = -1; dz <= 1 && !blocked[index]; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool inside =
                    column + dx >= 0 && column + dx < columns && row + dz >= 0 && row + dz < rows;
                // Looks at the floor and not at `blocked`, so the marks made here do not spread
                // from cell to cell. The grid's border counts as missing floor.
                if (!inside || !walkable[(row + dz) * columns + column + dx]) {
                    blocked[index] = true;
                    break;
                }
            }
        }
    }
}

bool Route::Clear(int fromCell, int toCell, const std::vector<bool>& blocked) const {
    const Vec3 a = CentreOf(fromCell), b = CentreOf(toCell);
    // Samples lie at most half a cell apart, and the added one keeps the division below from being
    // by zero. A leg of 1 unit has 9 steps and so 10 samples.
    const int steps = static_cast<int>(glm::length(b - a) / (cell * 0.5f)) + 1;
    // The body is wider than the line: its edges must pass too, or a straight leg scrapes a door's corner.
    const Vec3 along = glm::length(b - a) > 0 ? glm::normalize(b - a) : Vec3(1, 0, 0);
    const Vec3 side = Vec3(-along.z, 0, along.x) * body;
    for (int step = 0; step <= steps; ++step) {
        const Vec3 at = glm::mix(a, b, static_cast<float>(step) / steps);
        for (const Vec3 point : {at, at + side, at - side}) {
            const int index = CellAt(point);
            // The end cells are exempt, since the start or the goal may itself be blocked or
            // without floor.
            if (index == fromCell || index == toCell) continue;
            if (!walkable[index] || blocked[index]) return false;
        }
    }
    return true;
}

std::vector<Vec3> Route::Search(Vec3 from, Vec3 to, const std::vector<bool>& blocked) const {
    const int start = CellAt(from), goal = CellAt(to);
    // The goal is open whatever its marks, so a target at a table or in a zone can still be
    // reached.
    const auto open = [&](int index) { return index == goal || (walkable[index] && !blocked[index]); };
    std::vector<float> cost(walkable.size(), 1e30f);
    std::vector<int> cameFrom(walkable.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    const auto guess = [&](int index) { return glm::length(CentreOf(index) - CentreOf(goal)); };
    cost[start] = 0;
    frontier.push({guess(start), start});
    while (!frontier.empty()) {
        const auto [estimate, at] = frontier.top();
        frontier.pop();
        if (at == goal) break;
        // A cell is pushed again when a cheaper way to it turns up, and its older entry stays in
        // the queue. Taking the guess off gives the cost at the push: 2.0 against a cost since
        // lowered to 1.75 is skipped. The small tolerance absorbs rounding.
        if (estimate - guess(at) > cost[at] + 1e-3f) continue;
        const int column = at % columns, row = at / columns;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || column + dx < 0 || column + dx >= columns || row + dz < 0 ||
                    row + dz >= rows)
                    continue;
                const int next = (row + dz) * columns + column + dx;
                // No cutting of corners, where the body would scrape past.
                if (!open(next) || !open(row * columns + column + dx) || !open((row + dz) * columns + column))
                    continue;
                const float step = cost[at] + cell * ((dx != 0 && dz != 0) ? 1.4142f : 1.0f);
                if (step >= cost[next]) continue;
                cost[next] = step;
                cameFrom[next] = at;
                frontier.push({step + guess(next), next});
            }
        }
    }
    // An empty list means no way, which Plan takes as the sign to try with fewer marks. A start in
    // the goal's own cell is a way too, and gives just `to`.
    if (cameFrom[goal] < 0 && goal != start) return {};
    std::vector<int> cells;
    for (int at = goal; at >= 0; at = cameFrom[at]) cells.push_back(at);
    std::ranges::reverse(cells);
    // Straight on for as long as the way is clear.
    std::vector<Vec3> points;
    for (size_t i = 0; i + 1 < cells.size();) {
        size_t far = i + 1;
        while (far + 1 < cells.size() && Clear(cells[i], cells[far + 1], blocked)) ++far;
        // The last cell's centre is left out because the exact `to` takes its place. If cell 0
        // sees as far as cell 6, that one becomes a turning point and the next leg starts there.
        if (far + 1 < cells.size()) points.push_back(CentreOf(cells[far]));
        i = far;
    }
    points.push_back(to);
    return points;
}

std::optional<Vec3> Route::SpotIn(const Bounds& box) {
    Sample();
    const Vec3 centre = box.Center();
    std::optional<Vec3> best;
    for (int index = 0; index < columns * rows; ++index) {
        const Vec3 at = CentreOf(index);
        // The box is shrunk by 0.1 on each side, so that the spot lies properly inside the zone
        // and not on its rim.
        if (!walkable[index] || !Inside(box, at, -0.1f)) continue;
        if (!best || glm::length(Flat(at - centre)) < glm::length(Flat(*best - centre))) best = at;
    }
    return best;
}

int Route::NearestWalkable(Vec3 point) const {
    int best = -1;
    float bestDistance = 0;
    for (int index = 0; index < columns * rows; ++index) {
        if (!walkable[index]) continue;
        const float distance = glm::length(Flat(CentreOf(index) - point));
        if (best < 0 || distance < bestDistance) best = index, bestDistance = distance;
    }
    return best;
}

std::vector<Vec3> Route::Plan(Vec3 from, Vec3 to, bool wide) {
    Sample();
    // A player pressed against a table stands where the floor's grid has no cell: it first steps back onto
    // the nearest one, or the straight line would lead into the table.
    if (!walkable[CellAt(from)]) {
        const int nearest = NearestWalkable(from);
        // The second call starts on a walkable cell and so goes no deeper. When the nearest cell
        // is the goal's own, no step back is needed.
        if (nearest >= 0 && nearest != CellAt(to)) {
            std::vector<Vec3> points = Plan(CentreOf(nearest), to, wide);
            points.insert(points.begin(), CentreOf(nearest));
            return points;
        }
    }
    std::vector<bool> blocked = Zones(from, to);
    std::vector<Vec3> points;
    if (wide) {
        // The edges go into a copy, because the plain marks are needed again if the wide way
        // fails.
        std::vector<bool> narrowed = blocked;
        AddEdges(from, to, narrowed);
        points = Search(from, to, narrowed);
    }
    if (points.empty()) points = Search(from, to, blocked);
    if (points.empty()) points = Search(from, to, std::vector<bool>(walkable.size(), false));
    if (points.empty()) points = {to};
    return points;
}
