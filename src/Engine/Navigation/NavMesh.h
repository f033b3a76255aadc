#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/System.h"

class NavAgent;

// The walkable floor of the scene for walkers of one size: the floor areas minus what solid colliders
// stand on. It is baked when a scene first needs it and again soon after its obstacles change, and it moves
// the agents along their paths each frame.
class NavMesh : public System {
public:
    struct Settings {
        float agentRadius = 0.3f;   // units kept from obstacles and the floor's edge
        float agentHeight = 1.8f;   // units of clearance needed below obstacles
        float maxClimb = 0.2f;      // obstacles lower than this are stepped over, in units
        float cellSize = 0.15f;     // the grid of the bake, in units; finer is slower
        float cellHeight = 0.05f;   // in units
        float searchReach = 2;      // how far from a goal the walkable floor is looked for, in units
        float rebakeDelay = 0.25f;  // seconds of game time at least between two bakes after changes
    };

    NavMesh();
    ~NavMesh() override;

    // Bakes now from the active floors and obstacles, and replans every agent's path.
    void Bake();
    bool IsBaked() const;
    // How many bakes have happened.
    int BakeCount() const { return bakes; }
    // The walkable point nearest that one within `searchReach`.
    std::optional<Vec3> NearestPoint(Vec3 point) const;
    // The turning points of a path from one place to another, starting and ending on the walkable floor
    // nearest them, or nothing when either has no floor near. `partial` tells whether the goal was out of
    // reach, so that the path ends as near it as the floor allows.
    std::optional<std::vector<Vec3>> FindPath(Vec3 from, Vec3 to, bool* partial = nullptr) const;

    // Marks the floors as changed, so that a bake follows.
    void Invalidate() { floorsChanged = true; }

    void Update() override;

    Settings settings;

private:
    friend class NavAgent;
    struct Detour;

    void BakeMesh();

    std::unique_ptr<Detour> detour;
    std::vector<NavAgent*> agents;  // in the order they were switched on
    unsigned seenObstacles = 0;
    std::vector<float> bakedOutlines;  // as `Outlines` gives them
    bool floorsChanged = true;
    bool obstaclesChanged = false;
    double lastBake = -1e9;
    int bakes = 0;
};
