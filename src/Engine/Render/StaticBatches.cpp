/*
 * Sorts the still renderers into groups by floor square and drawing flags, and rebuilds only those
 * groups whose members differ from the last call's. `groups` carries the state between calls; the
 * chunk list and `version` are derived from it, and change only when a group was merged or
 * dropped.
 */
#include "Engine/Render/StaticBatches.h"

#include <cmath>

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"

int StaticBatches::Update(const std::vector<MeshRenderer*>& renderers) {
    std::map<Key, std::vector<const MeshRenderer*>> sorted;
    for (const MeshRenderer* renderer : renderers) {
        // The centre alone picks the square. `floor` rather than a cast keeps squares equal about
        // zero: x = -3 falls in -1 and x = 3 in 0.
        const Vec3 center = renderer->mesh->bounds.Transformed(renderer->Owner().WorldMatrix()).Center();
        const Key key{static_cast<int>(std::floor(center.x / cellSize)),
                      static_cast<int>(std::floor(center.z / cellSize)), renderer->unlit,
                      renderer->castsShadows, renderer->receivesShadows};
        sorted[key].push_back(renderer);
    }

    int merged = 0;
    const size_t before = groups.size();
    std::erase_if(groups, [&](const auto& group) { return !sorted.contains(group.first); });
    for (const auto& [key, members] : sorted) {
        std::vector<Member> now;
        now.reserve(members.size());
        for (const MeshRenderer* renderer : members) {
            now.push_back({renderer->GetHandle(), renderer->Owner().PoseVersion(), renderer->mesh.get(),
                           renderer->tint});
        }
        Group& group = groups[key];
        // The comparison heeds order too, so the same members listed differently are merged again.
        if (group.mesh && now == group.members) continue;
        group.members = std::move(now);
        MeshBuilder builder;
        for (const MeshRenderer* renderer : members) {
            const Mat4& pose = renderer->Owner().WorldMatrix();
            if (renderer->tint == Color{}) {
                builder.Merge(*renderer->mesh, pose);
                continue;
            }
            Mesh tinted = *renderer->mesh;
            for (Vertex& vertex : tinted.vertices) vertex.color = vertex.color * renderer->tint;
            builder.Merge(tinted, pose);
        }
        group.mesh = builder.Build();
        ++merged;
    }
    // A group that vanished merges nothing, so the size has to be compared as well.
    if (merged > 0 || groups.size() != before) {
        ++version;
        chunks.clear();
        for (const auto& [key, group] : groups) {
            chunks.push_back({group.mesh, std::get<2>(key), std::get<3>(key), std::get<4>(key)});
        }
    }
    return merged;
}
