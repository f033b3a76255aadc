/*
 * Moves an agent along a path of corners that the navigation mesh supplies. `SetDestination`
 * stores the goal and `Plan` fetches the path, at once or, before the first bake, when the mesh is
 * baked. The mesh then calls `Advance` each frame, which sets the pace, walks the corners and
 * turns the object. `Measure` refreshes the remaining distance that braking and arrival depend on,
 * so it runs both before and after a move.
 */
#include "Engine/Navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/World.h"

namespace {

NavMesh& Mesh() { return World::Current().Get<NavMesh>(); }

// Braking never gets slower than this share of full pace, so that the last centimetres do not drag on.
constexpr float slowestBrakingShare = 0.1f;

}  // namespace

NavAgent::NavAgent(const Options& options)
    : speed(options.speed),
      angularSpeed(options.angularSpeed),
      acceleration(options.acceleration),
      stoppingDistance(options.stoppingDistance),
      autoBraking(options.autoBraking),
      updateRotation(options.updateRotation) {}

void NavAgent::OnEnable() {
    // The mesh holds a plain pointer, which `OnDisable` has to take out again.
    Mesh().agents.push_back(this);
    onNavMesh = Mesh().NearestPoint(Owner().Position()).has_value();
}

void NavAgent::OnDisable() {
    std::erase(Mesh().agents, this);
    ResetPath();
}

bool NavAgent::SetDestination(Vec3 target) {
    wanted = target;
    if (!Mesh().IsBaked() && Mesh().BakeCount() == 0) {
        ResetPath();
        // Set after `ResetPath`, which clears the flag. `NavMesh::Bake` looks for it and plans the
        // path.
        pathPending = true;
        return true;
    }
    return Plan();
}

bool NavAgent::Plan() {
    pathPending = false;
    bool partial = false;
    std::optional<std::vector<Vec3>> found = Mesh().FindPath(Owner().Position(), wanted, &partial);
    if (!found) {
        ResetPath();
        return false;
    }
    path = std::move(*found);
    next = 0;
    // `FindPath` never returns an empty list, so there is a last corner.
    destination = path.back();
    hasPath = true;
    pathPartial = partial;
    onNavMesh = true;
    Measure();
    return true;
}

void NavAgent::ResetPath() {
    path.clear();
    next = 0;
    hasPath = pathPending = pathPartial = false;
    remainingDistance = 0;
    pace = 0;
    velocity = Vec3(0);
}

bool NavAgent::Warp(Vec3 position) {
    ResetPath();
    const std::optional<Vec3> nearest = Mesh().NearestPoint(position);
    onNavMesh = nearest.has_value();
    Owner().SetPosition(nearest.value_or(position));
    return onNavMesh;
}

std::vector<Vec3> NavAgent::Corners() const {
    std::vector<Vec3> corners{Owner().Position()};
    for (size_t i = next; i < path.size(); ++i) corners.push_back(path[i]);
    return corners;
}

void NavAgent::Measure() {
    Vec3 at = Owner().Position();
    remainingDistance = 0;
    for (size_t i = next; i < path.size(); ++i) {
        remainingDistance += glm::length(path[i] - at);
        at = path[i];
    }
}

void NavAgent::Advance(float seconds) {
    if (!IsRunning() || !hasPath || seconds <= 0) return;
    Object& object = Owner();
    const Vec3 before = object.Position();
    // The object may have been moved from outside since the last frame.
    Measure();
    const bool arrived = next >= path.size() || remainingDistance <= stoppingDistance;
    // The path is kept, so an agent goes on once `isStopped` is cleared or the stopping distance
    // shrinks.
    if (isStopped || arrived) {
        pace = 0;
        velocity = Vec3(0);
        return;
    }

    float wantedPace = speed;
    if (autoBraking) {
        // The speed from which it can just stop in the distance left: with acceleration 8 and 0.25
        // units to go, the root of 2 * 8 * 0.25 is 2 units per second.
        const float braking =
            std::sqrt(2 * acceleration * std::max(remainingDistance - stoppingDistance, 0.0f));
        wantedPace = std::min(speed, std::max(braking, speed * slowestBrakingShare));
    }
    // Speeding up is limited by the acceleration; slowing down takes effect at once, as the
    // braking curve is already gradual.
    pace = pace < wantedPace ? std::min(pace + acceleration * seconds, wantedPace) : wantedPace;
    // Straight segments of the path lie on the floor, so walking them needs no test against it.
    float step = std::min(pace * seconds, std::max(remainingDistance - stoppingDistance, 0.0f));
    Vec3 at = before;
    // One step may pass several corners: a step of 1 with a corner 0.4 away spends 0.4 and carries
    // 0.6 into the next segment.
    while (step > 0 && next < path.size()) {
        const Vec3 toCorner = path[next] - at;
        const float length = glm::length(toCorner);
        if (step >= length) {
            at = path[next++];
            step -= length;
        } else {
            at += toCorner * (step / length);
            step = 0;
        }
    }
    object.SetPosition(at);
    const Vec3 heading = Flat(at - before);
    // Without movement on the level there is no heading to turn to.
    if (updateRotation && glm::length(heading) > 1e-6f) {
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
    Measure();
    // Once there it stands.
    velocity = remainingDistance > stoppingDistance ? (at - before) / seconds : Vec3(0);
}
