/*
 * Keeps one vertex array and two buffers per mesh, keyed by the mesh's address. Get fills an entry
 * on first use and hands back the same one while the mesh lives. The entry holds the mesh only
 * weakly, so Sweep can find those whose mesh has gone and release them.
 */
#include "Engine/Render/GpuMeshes.h"

#include <cstddef>

#include <GLES3/gl3.h>

GpuMeshes::~GpuMeshes() {
    for (auto& [mesh, entry] : entries) Free(entry.buffers);
}

const GpuMeshes::Buffers& GpuMeshes::Get(const MeshRef& mesh) {
    // Creates an empty entry for a new address; the reference returned below holds until Sweep
    // erases that entry.
    Entry& entry = entries[mesh.get()];
    // A live entry at this address is this very mesh; a dead one belonged to a mesh that was freed there.
    if (entry.buffers.vertexArray && !entry.mesh.expired()) return entry.buffers;
    // Releases a dead mesh's buffers before their names are overwritten; does nothing for a new
    // entry.
    Free(entry.buffers);
    entry.mesh = mesh;

    Buffers& buffers = entry.buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertices);
    glGenBuffers(1, &buffers.indices);
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, color)));
    // Unbound so that later index buffer bindings don't alter this vertex array.
    glBindVertexArray(0);
    buffers.indexCount = static_cast<int>(mesh->indices.size());
    return buffers;
}

void GpuMeshes::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.buffers);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshes::Free(Buffers& buffers) {
    // Zero marks an entry that was never filled.
    if (!buffers.vertexArray) return;
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
    buffers = {};
}
