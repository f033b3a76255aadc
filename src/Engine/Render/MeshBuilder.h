#pragma once

#include "Engine/Render/Mesh.h"

// The modelling kit: low-polygon shapes in flat colours, added one after another into one mesh. Lengths are
// world units; `turn` is Euler degrees about the shape's own centre or base. The calls chain:
// `MeshBuilder().Box({0, 0.4f, 0}, {1.6f, 0.08f, 0.8f}, wood).Cylinder({0.7f, 0, 0.3f}, 0.04f, 0.4f, steel)`.
// Round shapes take the sides or segments asked for as the most: a small one gets only as many as keep its
// outline within a fraction of a pixel of the true curve, since each triangle costs the frame.
class MeshBuilder {
public:
    // A box with its edges cut off at 45 degrees by `bevel`, which keeps it under half the smallest side.
    MeshBuilder& Box(Vec3 center, Vec3 size, Color color, float bevel = 0.03f, Vec3 turn = Vec3(0));
    // Upright, standing on `base`; `topRadius` below 0 means the same as `radius`. Its rims are bevelled.
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, Color color, int sides = 20,
                          float topRadius = -1, float bevel = 0.02f, Vec3 turn = Vec3(0));
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, Color color, int segments = 16, Vec3 turn = Vec3(0));
    // Upright, standing on `base`, `height` tall in all.
    MeshBuilder& Capsule(Vec3 base, float radius, float height, Color color, int segments = 16,
                         Vec3 turn = Vec3(0));
    // A flat rectangle facing +Y, or the way `turn` points it; seen from its front only.
    MeshBuilder& Quad(Vec3 center, Vec2 size, Color color, Vec3 turn = Vec3(0));
    // A flat disc facing +Y.
    MeshBuilder& Disc(Vec3 center, float radius, Color color, int sides = 24, Vec3 turn = Vec3(0));
    // Another mesh, moved by `pose`, which may mirror it.
    MeshBuilder& Merge(const Mesh& other, const Mat4& pose = Mat4(1));

    bool IsEmpty() const { return mesh.indices.empty(); }
    const Mesh& Peek() const { return mesh; }
    MeshRef Build() const { return std::make_shared<const Mesh>(mesh); }

private:
    // Adds a triangle fan or strip of vertices made in a shape's own space.
    void Place(std::vector<Vertex> vertices, const std::vector<uint32_t>& indices, Vec3 at, Vec3 turn);

    Mesh mesh;
};
