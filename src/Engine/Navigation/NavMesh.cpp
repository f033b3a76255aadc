/*
 * Bakes the enabled floors, less the solid obstacles on them, into a Detour mesh, answers path
 * queries on it and moves the agents. `Update` compares obstacle outlines with those of the last
 * bake, bakes again after a delay if something changed, and then advances each agent. `BakeMesh`
 * runs the Recast steps in their fixed order and installs the result only at the end, so a bake
 * that stops early leaves no mesh and queries return nothing. `Bake` adds the replanning of agents
 * that have or await a path.
 */
#include "Engine/Navigation/NavMesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavFloor.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/World.h"

namespace {

constexpr unsigned short walkableFlag = 1;
// A route through more polygons is cut off here, and `FindPath` then reports it as partial.
constexpr int maxPathPolygons = 512;
constexpr int maxCorners = 128;

// The outline of a shape seen from above, as a convex polygon.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    // The sweeps below need the points from left to right, with ties broken by y. At least one
    // point is required.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        // Positive for a left turn: (0, 0), (1, 0), (1, 1) gives 1. Zero means that the three lie
        // on one line, and the middle one is dropped.
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Each of the two sweeps adds a point at most once, so twice the number is room enough.
    std::vector<Vec2> hull(points.size() * 2);
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    // The way back along the other side. `lower` keeps this sweep from removing points of the
    // first one, and it starts at the last but one point because the last is already in.
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    // The second sweep ends on the starting point, which would otherwise be in the outline twice.
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

struct Obstacle {
    std::vector<Vec2> outline;
    float bottom;
    float top;
};

// What a solid collider takes from the floor: a box its own outline, any other shape its bounds.
std::optional<Obstacle> ObstacleOf(const Collider& collider) {
    const Object& object = collider.Owner();
    // A floor's own collider must not cut away the floor that it carries.
    if (!Physics::Obstructs(collider) || object.Get<NavFloor>()) return std::nullopt;
    // Bottom and top start inverted, so that the first corner sets both.
    Obstacle obstacle{{}, 1e30f, -1e30f};
    std::vector<Vec2> corners;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the sides: 5 is binary 101 and gives (1, -1, 1).
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 point = object.ToWorld(box->center + sign * box->size / 2.0f);
            corners.emplace_back(point.x, point.z);
            obstacle.bottom = std::min(obstacle.bottom, point.y);
            obstacle.top = std::max(obstacle.top, point.y);
        }
    } else {
        const Bounds bounds = collider.WorldBounds();
        if (bounds.IsEmpty()) return std::nullopt;
        corners = {{bounds.min.x, bounds.min.z},
                   {bounds.max.x, bounds.min.z},
                   {bounds.max.x, bounds.max.z},
                   {bounds.min.x, bounds.max.z}};
        obstacle.bottom = bounds.min.y;
        obstacle.top = bounds.max.y;
    }
    obstacle.outline = Hull(corners);
    // A line or a point covers no floor.
    if (obstacle.outline.size() < 3) return std::nullopt;
    return obstacle;
}

// Each obstacle as its number of corners, the corners, its bottom and its top, in the order of the colliders.
std::vector<float> Outlines(Physics& physics) {
    // One flat list lets `Update` detect a change with a single comparison. An obstacle with four
    // corners takes 1 + 8 + 2 = 11 numbers.
    std::vector<float> outlines;
    for (Collider* collider : physics.Colliders()) {
        const std::optional<Obstacle> obstacle = ObstacleOf(*collider);
        if (!obstacle) continue;
        outlines.push_back(static_cast<float>(obstacle->outline.size()));
        for (const Vec2 point : obstacle->outline) outlines.insert(outlines.end(), {point.x, point.y});
        outlines.insert(outlines.end(), {obstacle->bottom, obstacle->top});
    }
    return outlines;
}

}  // namespace

struct NavMesh::Detour {
    // The query works on the mesh, so it goes first. Both start as null, so a half-built object
    // can be destroyed too.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
};

NavMesh::NavMesh() : System(Phase::Navigation) {}

NavMesh::~NavMesh() = default;

bool NavMesh::IsBaked() const { return detour != nullptr; }

void NavMesh::Bake() {
    BakeMesh();
    for (NavAgent* agent : std::vector(agents)) {
        // Plans towards the goal as first asked for, so a place that was blocked before can now be
        // reached. If the bake gave no mesh, the path is dropped.
        if (agent->hasPath || agent->pathPending) agent->Plan();
    }
}

void NavMesh::BakeMesh() {
    auto& physics = World::Current().Get<Physics>();
    // The version is read after placing and before the outlines, so it belongs to the state that
    // is baked.
    physics.Place();
    seenObstacles = physics.ObstacleVersion();
    bakedOutlines = Outlines(physics);
    // This bookkeeping comes before the first early return. A bake that fails still counts, and is
    // not tried again until something changes.
    floorsChanged = obstaclesChanged = false;
    lastBake = Time::Now();
    ++bakes;
    detour.reset();

    // The floors, two triangles each.
    std::vector<float> vertices;
    std::vector<int> triangles;
    Vec3 min(1e30f);
    Vec3 max(-1e30f);
    for (NavFloor* floor : FindAll<NavFloor>()) {
        if (!floor->IsRunning()) continue;
        // Index of this floor's first corner: 0 for the first floor, 4 for the second.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec3 point = floor->Owner().ToWorld(
                floor->center + Vec3(corner.x * floor->size.x, 0, corner.y * floor->size.y) / 2.0f);
            vertices.insert(vertices.end(), {point.x, point.y, point.z});
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        // Upward facing, as Recast counts the winding.
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    if (triangles.empty()) return;

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = 45;
    // Recast wants these limits in whole cells. Height and radius round up and the climb rounds
    // down, each towards the stricter side: with cells of 0.1, a radius of 0.35 becomes 4 cells
    // and a climb of 0.25 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 0.8f;  // cells
    // In cells: separate patches below 64 are dropped, and regions below 400 are joined to a
    // neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour accepts no more than 6 corners per polygon.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    // The lowest floor's height falls just below a cell boundary, which Recast rounds it up to, so that paths
    // keep that height.
    const float lowest = min.y - 3.99f * config.ch;
    // The lowest floor lies 3.99 cells above this base and is rounded to 4, so it ends up a
    // hundredth of a cell too high. The margins keep the floor's edges inside the grid.
    const Vec3 boundsMin(min.x - 1, lowest, min.z - 1);
    const Vec3 boundsMax(max.x + 1, max.y + settings.agentHeight + 1, max.z + 1);
    rcVcopy(config.bmin, &boundsMin.x);
    rcVcopy(config.bmax, &boundsMax.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    // These owners free the Recast data on each of the early returns below.
    const std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> solid(rcAllocHeightfield(),
                                                                         rcFreeHeightField);
    const std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> compact(
        rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> contours(rcAllocContourSet(),
                                                                          rcFreeContourSet);
    const std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                                rcFreePolyMeshDetail);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch)) {
        return;
    }
    // Every floor triangle is marked walkable here, whatever its slope.
    const std::vector<unsigned char> areas(triangles.size() / 3, RC_WALKABLE_AREA);
    rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3), triangles.data(),
                         areas.data(), static_cast<int>(areas.size()), *solid, config.walkableClimb);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return;

    // Obstacles take the floor below them, and as far below as a walker's height.
    for (size_t at = 0; at < bakedOutlines.size();) {
        // Reads the list in the order in which `Outlines` wrote it. All of a record is consumed
        // before the `continue` below, or the next one would start at the wrong number.
        const int count = static_cast<int>(bakedOutlines[at++]);
        std::vector<float> outline;
        for (int i = 0; i < count; ++i, at += 2)
            outline.insert(outline.end(), {bakedOutlines[at], 0, bakedOutlines[at + 1]});
        const float bottom = bakedOutlines[at++];
        const float top = bakedOutlines[at++];
        // Low enough to step onto from the lowest floor, so it takes nothing away.
        if (top <= min.y + settings.maxClimb) continue;
        // With walkers 1.8 high, a board at 0.7 blocks from -1.1 up and removes a floor at 0. A
        // lamp at 2.5 blocks only from 0.7 up, and the floor below it stays.
        rcMarkConvexPolyArea(&context, outline.data(), count, bottom - settings.agentHeight, top,
                             RC_NULL_AREA, *compact);
    }
    // Comes after the obstacles are marked, so that walkers keep their radius from these as well
    // as from the floor's edges.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return;
    // The regions are grown from this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&context, *compact)) return;
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return;
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return;
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) return;
    if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        return;
    }
    if (polygons->npolys == 0) return;
    for (int i = 0; i < polygons->npolys; ++i) {
        // The query filter asks for this flag, so a polygon without it can be neither found nor
        // crossed.
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? walkableFlag : 0;
    }

    // Only borrows the arrays of `polygons` and `detail`, which must live until the data is
    // created.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // In world units here, unlike the cell counts in `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return;
    auto baked = std::make_unique<Detour>();
    baked->mesh = dtAllocNavMesh();
    // On success the mesh owns `data` and frees it; after a failure it is still ours to free.
    if (dtStatusFailed(baked->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return;
    }
    baked->query = dtAllocNavMeshQuery();
    // 2048 is the number of nodes that one search may use.
    if (dtStatusFailed(baked->query->init(baked->mesh, 2048))) return;
    baked->filter.setIncludeFlags(walkableFlag);
    baked->filter.setExcludeFlags(0);
    detour = std::move(baked);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
    if (!detour) return std::nullopt;
    // Half the size of the search box, so it reaches this far to each side, up and down.
    const float reach[3] = {settings.searchReach, settings.agentHeight, settings.searchReach};
    dtPolyRef polygon = 0;
    Vec3 nearest;
    detour->query->findNearestPoly(&point.x, reach, &detour->filter, &polygon, &nearest.x);
    // The reference stays 0 when no walkable polygon touches the box.
    if (!polygon) return std::nullopt;
    return nearest;
}

std::optional<std::vector<Vec3>> NavMesh::FindPath(Vec3 from, Vec3 to, bool* partial) const {
    if (!detour) return std::nullopt;
    const float reach[3] = {settings.searchReach, settings.agentHeight, settings.searchReach};
    // A walker usually stands on the floor already, and a small search is quicker.
    const float near[3] = {settings.agentRadius, settings.agentHeight, settings.agentRadius};
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    Vec3 startPoint;
    Vec3 endPoint;
    detour->query->findNearestPoly(&from.x, near, &detour->filter, &start, &startPoint.x);
    if (!start) detour->query->findNearestPoly(&from.x, reach, &detour->filter, &start, &startPoint.x);
    detour->query->findNearestPoly(&to.x, reach, &detour->filter, &end, &endPoint.x);
    if (!start || !end) return std::nullopt;
    dtPolyRef polygons[maxPathPolygons];
    int polygonCount = 0;
    // Yields a chain of neighbouring polygons. If the goal cannot be reached, the chain ends at
    // the polygon found nearest to it.
    detour->query->findPath(start, end, &startPoint.x, &endPoint.x, &detour->filter, polygons, &polygonCount,
                            maxPathPolygons);
    if (polygonCount == 0) return std::nullopt;
    const bool reached = polygons[polygonCount - 1] == end;
    // Written only once a chain was found; on the earlier returns the caller's value is left
    // alone.
    if (partial) *partial = !reached;
    if (!reached) {
        // The goal lies outside the chain, so the end moves to the nearest point on its last
        // polygon.
        detour->query->closestPointOnPoly(polygons[polygonCount - 1], &endPoint.x, &endPoint.x, nullptr);
    }
    Vec3 corners[maxCorners];
    int cornerCount = 0;
    // Pulls the path tight through the chain. The first corner is the start itself, as placed on
    // the mesh.
    detour->query->findStraightPath(&startPoint.x, &endPoint.x, polygons, polygonCount, &corners[0].x,
                                    nullptr, nullptr, &cornerCount, maxCorners);
    if (cornerCount == 0) return std::nullopt;
    return std::vector<Vec3>(corners, corners + cornerCount);
}

void NavMesh::Update() {
    // Colliders that do not obstruct change often, so a bake follows only a change of the outlines.
    auto& physics = World::Current().Get<Physics>();
    // A cheap test first; the outlines are collected only when some obstacle has changed.
    if (physics.ObstacleVersion() != seenObstacles) {
        physics.Place();
        seenObstacles = physics.ObstacleVersion();
        // Only ever sets the flag, so a change still waiting for its bake is not lost.
        if (Outlines(physics) != bakedOutlines) obstaclesChanged = true;
    }
    const bool changed = floorsChanged || obstaclesChanged;
    // The first bake runs at once. Later ones wait, which gathers changes: with a delay of 0.5, a
    // bake at 10.0 and a change at 10.1 lead to the next bake at 10.5.
    if (changed && (bakes == 0 || Time::Now() - lastBake >= settings.rebakeDelay)) Bake();
    const float seconds = Time::Delta();
    // Runs after the bake, so agents walk their new paths in the same frame.
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->Advance(seconds);
}
