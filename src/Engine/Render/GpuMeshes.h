#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/Render/Mesh.h"

// The graphics card's copy of each mesh that is drawn. Every renderer that shows a mesh shares one copy,
// which is freed once nothing holds the mesh any more. Needs the GL context it was made in.
class GpuMeshes {
public:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        int indexCount = 0;
    };

    GpuMeshes() = default;
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;
    ~GpuMeshes();

    // Uploads the mesh the first time it is asked for.
    const Buffers& Get(const MeshRef& mesh);
    // Frees the copies of meshes that are gone.
    void Sweep();
    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        Buffers buffers;
    };

    static void Free(Buffers& buffers);

    std::unordered_map<const Mesh*, Entry> entries;
};
