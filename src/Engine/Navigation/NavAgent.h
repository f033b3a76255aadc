#pragma once

#include <vector>

#include "Engine/Physics/Carrier.h"
#include "Engine/Scene/Component.h"

// Walks its object over the navigation mesh to a destination, round the furniture and turning towards where
// it goes. Walkers do not block one another, so each one always reaches its goal. A disabled agent keeps its
// place and forgets its path.
class NavAgent : public Component, public Carrier {
public:
    struct Options {
        float speed = 3.5f;          // units per second at full pace
        float angularSpeed = 360;    // degrees per second
        float acceleration = 8;      // units per second, each second
        float stoppingDistance = 0;  // units before the goal where it stops
        bool autoBraking = true;     // slows down to stop exactly at the goal
        bool updateRotation = true;
    };

    NavAgent() : NavAgent(Options{}) {}
    explicit NavAgent(const Options& options);

    // Plans a path to the walkable point nearest the target. False when nothing walkable is near; the old
    // path is then dropped. Before the first navigation mesh exists the path is pending until it is baked.
    bool SetDestination(Vec3 target);
    void ResetPath();
    // Puts the agent at the walkable point nearest that one, without a path. False when there is none.
    bool Warp(Vec3 position);

    // The goal as it was resolved onto the walkable floor.
    Vec3 Destination() const { return destination; }
    // Along the path, in units; 0 without one.
    float RemainingDistance() const { return remainingDistance; }
    bool PathPending() const { return pathPending; }
    bool HasPath() const { return hasPath; }
    // The path could reach only the walkable point nearest the goal.
    bool IsPathPartial() const { return pathPartial; }
    // The turning points still ahead, from the agent's place to the goal.
    std::vector<Vec3> Corners() const;
    Vec3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const { return onNavMesh; }

    float speed;
    float angularSpeed;
    float acceleration;
    float stoppingDistance;
    bool autoBraking;
    bool updateRotation;
    // Holds the agent where it is, path kept.
    bool isStopped = false;

private:
    friend class NavMesh;

    void OnEnable() override;
    void OnDisable() override;
    // Plans from the current place to `wanted`; the mesh must exist.
    bool Plan();
    void Advance(float seconds);
    void Measure();

    Vec3 wanted{0};       // the goal as it was asked for
    Vec3 destination{0};  // the goal on the walkable floor
    std::vector<Vec3> path;
    size_t next = 0;  // the corner that it walks to
    float remainingDistance = 0;
    float pace = 0;  // units per second along the path
    Vec3 velocity{0};
    bool pathPending = false;
    bool hasPath = false;
    bool pathPartial = false;
    bool onNavMesh = false;
};
