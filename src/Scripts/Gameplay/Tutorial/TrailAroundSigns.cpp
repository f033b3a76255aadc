#include "Scripts/Gameplay/Tutorial/TrailAroundSigns.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Math/Rect.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "Scripts/Gameplay/Purchase/PriceSign.h"

namespace {

// Units between a route and a sign's volume: a player's radius, and room for a player who strays a little.
constexpr float clearance = 0.7f;
constexpr float floorSlack = 0.1f;  // units that a bend may lie from the walkable floor

// A point of the floor as x and z.
Vec2 Across(Vec3 point) { return {point.x, point.z}; }

// The volumes of the signs on offer across the floor, x and z, grown by the clearance.
std::vector<Rect> OfferedSigns() {
    std::vector<Rect> areas;
    for (const PriceSign* sign : FindAll<PriceSign>()) {
        // A sign is on offer while its price shows; a bought one, or one whose stage is not reached, takes
        // nothing.
        if (sign->isActive || !sign->priceValue || !sign->priceValue->IsActive()) continue;
        const auto* volume = sign->Owner().Get<BoxCollider>();
        if (!volume) continue;
        const Bounds box = volume->WorldBounds();
        areas.push_back(Rect{Across(box.min), Across(box.max)}.Grown(clearance));
    }
    return areas;
}

// Whether the straight way from `from` to `to` passes through the inside of `area`.
bool Crosses(Vec3 from, Vec3 to, const Rect& area) {
    const Vec2 a = Across(from);
    const Vec2 d = Across(to) - a;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] <= area.min[axis] || a[axis] >= area.max[axis]) return false;
            continue;
        }
        float near = (area.min[axis] - a[axis]) / d[axis];
        float far = (area.max[axis] - a[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter >= leave) return false;
    }
    return true;
}

float Length(const std::vector<Vec3>& way) {
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) length += glm::length(way[i] - way[i - 1]);
    return length;
}

// The shortest way from `from` to `to` past one or two corners of `area` that stays out of it and on the
// floor, in front of the sign where there is one: the label over a sign hides the floor behind it. None when
// there is no such way.
std::optional<std::vector<Vec3>> Bend(Vec3 from, Vec3 to, const Rect& area) {
    const NavMesh& floor = World::Current().Get<NavMesh>();
    const float y = from.y;
    // A hair outside, so that the way along an edge does not count as through it. The first two are the
    // corners toward the camera, on the street's side.
    const Rect outside = area.Grown(0.01f);
    const Vec2 lo = outside.min;
    const Vec2 hi = outside.max;
    const Vec3 corners[4] = {{lo.x, y, lo.y}, {hi.x, y, lo.y}, {hi.x, y, hi.y}, {lo.x, y, hi.y}};
    const auto walkable = [&](Vec3 point) {
        const auto nearest = floor.NearestPoint(point);
        return nearest && glm::length(Flat(*nearest - point)) < floorSlack;
    };
    std::optional<std::vector<Vec3>> best;
    const auto consider = [&](std::vector<Vec3> bends) {
        for (const Vec3 bend : bends) {
            if (!walkable(bend)) return;
        }
        std::vector<Vec3> way = {from};
        way.insert(way.end(), bends.begin(), bends.end());
        way.push_back(to);
        for (size_t i = 1; i < way.size(); ++i) {
            if (Crosses(way[i - 1], way[i], area)) return;
        }
        if (!best || Length(way) < Length(*best)) best = way;
    };
    const Vec3 frontLeft = corners[0];
    const Vec3 frontRight = corners[1];
    for (const std::vector<Vec3>& front :
         {std::vector{frontLeft}, {frontRight}, {frontLeft, frontRight}, {frontRight, frontLeft}})
        consider(front);
    if (best) return best;
    for (int corner = 0; corner < 4; ++corner) {
        consider({corners[corner]});
        consider({corners[corner], corners[(corner + 1) % 4]});
        consider({corners[(corner + 1) % 4], corners[corner]});
    }
    return best;
}

}  // namespace

std::vector<Vec3> AroundOfferedSigns(std::vector<Vec3> route) {
    if (route.size() < 2) return route;
    for (const Rect& area : OfferedSigns()) {
        if (area.Contains(Across(route.front())) || area.Contains(Across(route.back()))) continue;
        for (size_t i = 1; i < route.size(); ++i) {
            if (!Crosses(route[i - 1], route[i], area)) continue;
            const auto bent = Bend(route[i - 1], route[i], area);
            if (!bent) continue;
            route.insert(route.begin() + static_cast<std::ptrdiff_t>(i), bent->begin() + 1, bent->end() - 1);
            i += bent->size() - 2;
        }
    }
    return route;
}
