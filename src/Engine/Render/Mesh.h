#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"

// A corner of a triangle. Colours live in the vertices, so that a whole desk is one mesh and one draw.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

// Triangles that run clockwise seen from outside, in the mesh's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
};

// Meshes are shared by every object that shows them and never change once built.
using MeshRef = std::shared_ptr<const Mesh>;
