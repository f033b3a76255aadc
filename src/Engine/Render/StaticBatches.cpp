#include "Engine/Render/StaticBatches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"

bool StaticBatches::Update(const std::vector<MeshRenderer*>& renderers) {
    std::vector<Member> now;
    now.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        now.push_back({renderer->GetHandle(), renderer->Owner().PoseVersion(), renderer->mesh.get(),
                       renderer->tint, renderer->unlit, renderer->castsShadows, renderer->receivesShadows});
    }
    if (now == members) return false;
    members = std::move(now);

    // Square of the floor, then the way of drawing.
    using Key = std::tuple<int, int, bool, bool, bool>;
    std::map<Key, MeshBuilder> builders;
    for (const MeshRenderer* renderer : renderers) {
        const Mat4& pose = renderer->Owner().WorldMatrix();
        const Vec3 center = renderer->mesh->bounds.Transformed(pose).Center();
        const Key key{static_cast<int>(std::floor(center.x / cellSize)),
                      static_cast<int>(std::floor(center.z / cellSize)), renderer->unlit,
                      renderer->castsShadows, renderer->receivesShadows};
        MeshBuilder& builder = builders[key];
        if (renderer->tint == Color{}) {
            builder.Merge(*renderer->mesh, pose);
        } else {
            Mesh tinted = *renderer->mesh;
            for (Vertex& vertex : tinted.vertices) vertex.color = vertex.color * renderer->tint;
            builder.Merge(tinted, pose);
        }
    }
    chunks.clear();
    for (const auto& [key, builder] : builders) {
        chunks.push_back({builder.Build(), std::get<2>(key), std::get<3>(key), std::get<4>(key)});
    }
    return true;
}
