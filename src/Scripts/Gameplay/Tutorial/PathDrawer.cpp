/*
 * Turns a walking route into a row of footprints: the navigation mesh gives its corners,
 * AroundOfferedSigns may add bends, and copies of the prefab fill each straight stretch. The
 * copies are kept in a list, which ClearPath uses to destroy them before the next trail is laid.
 */
#include "Scripts/Gameplay/Tutorial/PathDrawer.h"

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/World.h"
#include "Scripts/Gameplay/Tutorial/TrailAroundSigns.h"

void PathDrawer::DrawPathToTarget() {
    if (!target || !agent) return;
    const auto path = World::Current().Get<NavMesh>().FindPath(agent->Position(), target->Position());
    if (!path || path->size() < 2) return;
    const std::vector<Vec3> corners = AroundOfferedSigns(*path);
    ClearPath();
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = corners[i - 1];
        const Vec3 offset = corners[i] - from;
        const float length = glm::length(offset);
        const Vec3 direction = length < 1e-5f ? Vec3(0) : offset / length;
        // Looking along the way with world up, then tipped onto the floor.
        const Quat rotation =
            (length < 1e-5f ? noRotation : LookRotation(direction)) * AngleAxis(90, {1, 0, 0});
        // Spacing starts afresh at each corner: a stretch of 2 units gets prints at 0, 0.7 and
        // 1.4. One of zero length gets none, so its zero direction places nothing.
        for (float along = 0; along < length; along += footprintSpacing) {
            instantiatedFootprints.emplace_back(
                Instantiate(footprintPrefab, from + direction * along, rotation));
        }
    }
}

void PathDrawer::ClearPath() {
    for (Ref<Object>& footprint : instantiatedFootprints) {
        if (footprint) footprint->Destroy();
    }
    instantiatedFootprints.clear();
}

void PathDrawer::OnFrame() {
    const auto& keys = Input::Current().Frame().pressedKeys;
    if (std::find(keys.begin(), keys.end(), Key::Space) != keys.end()) DrawPathToTarget();
}
