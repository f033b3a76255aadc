#include "Engine/Render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

namespace {

// A piece of the outline that a round shape turns about its upright axis: from `from` to `to`, both as
// (distance from the axis, height), each with the outline's normal there.
struct Edge {
    Vec2 from, fromNormal, to, toNormal;
};

struct Shape {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t Add(Vec3 position, Vec3 normal, Color color) {
        vertices.push_back({position, glm::normalize(normal), color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

// Nearer the axis than this (units), a point of an outline is on it.
constexpr float onAxis = 1e-5f;

// The most that the middle of a round shape's facet may lie inside its true curve (units). From the camera's
// usual distance that is under a pixel (some 0.8), so further sides would add only triangles too small to
// see.
constexpr float curveTolerance = 0.012f;
// However small the shape, so that it still reads as round.
constexpr int fewestSides = 6;

// The sides of a circle of `radius` that keep to the tolerance, but no more than `wanted`.
int SidesFor(float radius, int wanted) {
    const float needed = pi / std::acos(std::max(1 - curveTolerance / radius, 0.0f));
    return std::clamp(static_cast<int>(std::ceil(needed)), std::min(fewestSides, wanted), wanted);
}

Shape Lathe(const std::vector<Edge>& outline, int sides, Color color) {
    Shape shape;
    for (const Edge& edge : outline) {
        const auto first = static_cast<uint32_t>(shape.vertices.size());
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 around(std::cos(angle), 0, std::sin(angle));
            for (const auto& [point, normal] :
                 {std::pair(edge.from, edge.fromNormal), {edge.to, edge.toNormal}}) {
                shape.Add(around * point.x + Vec3(0, point.y, 0), around * normal.x + Vec3(0, normal.y, 0),
                          color);
            }
        }
        // Where the outline meets the axis, a quad's two corners there are one point, and its triangle on
        // that side would have no area.
        const bool fromOnAxis = std::abs(edge.from.x) < onAxis;
        const bool toOnAxis = std::abs(edge.to.x) < onAxis;
        for (uint32_t side = 0; side < static_cast<uint32_t>(sides); ++side) {
            const uint32_t at = first + side * 2;
            if (!toOnAxis) shape.Triangle(at, at + 1, at + 3);
            if (!fromOnAxis) shape.Triangle(at, at + 3, at + 2);
        }
    }
    return shape;
}

// A quarter circle of the outline round `center`, from the angle `from` to `to` (radians, 0 pointing out).
void AddArc(std::vector<Edge>& outline, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step < steps; ++step) {
        const float a = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
        const float b = from + (to - from) * static_cast<float>(step + 1) / static_cast<float>(steps);
        const Vec2 na(std::cos(a), std::sin(a));
        const Vec2 nb(std::cos(b), std::sin(b));
        outline.push_back({center + na * radius, na, center + nb * radius, nb});
    }
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Color color, float bevel, Vec3 turn) {
    const Vec3 half = glm::abs(size) / 2.0f;
    const float cut = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.98f);
    const Vec3 inner = half - cut;
    Shape shape;
    // The point of a face, edge or corner of the box: the axes in `out` reach the full half size, the others
    // stop where the bevel begins.
    const auto point = [&](Vec3 sign, Vec3 out) { return sign * glm::mix(inner, half, out); };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            normal[axis] = side;
            Vec3 out(0);
            out[axis] = 1;
            uint32_t corners[4];
            const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int corner = 0; corner < 4; ++corner) {
                Vec3 sign(0);
                sign[axis] = side;
                sign[u] = signs[corner].x;
                sign[v] = signs[corner].y;
                corners[corner] = shape.Add(point(sign, out), normal, color);
            }
            shape.Quad(corners[0], corners[1], corners[2], corners[3]);
        }
        if (cut <= 0) continue;
        // The edge strips along `axis`.
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                Vec3 normal(0);
                normal[u] = su;
                normal[v] = sv;
                Vec3 onU(0);
                Vec3 onV(0);
                onU[u] = 1;
                onV[v] = 1;
                uint32_t ends[4];
                int at = 0;
                for (const float along : {-1.0f, 1.0f}) {
                    Vec3 sign(0);
                    sign[axis] = along;
                    sign[u] = su;
                    sign[v] = sv;
                    ends[at++] = shape.Add(point(sign, onU), normal, color);
                    ends[at++] = shape.Add(point(sign, onV), normal, color);
                }
                shape.Quad(ends[0], ends[1], ends[3], ends[2]);
            }
        }
    }
    if (cut > 0) {
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                for (const float sz : {-1.0f, 1.0f}) {
                    const Vec3 sign(sx, sy, sz);
                    shape.Triangle(shape.Add(point(sign, {1, 0, 0}), sign, color),
                                   shape.Add(point(sign, {0, 1, 0}), sign, color),
                                   shape.Add(point(sign, {0, 0, 1}), sign, color));
                }
            }
        }
    }
    Place(std::move(shape.vertices), shape.indices, center, turn);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, Color color, int sides,
                                   float topRadius, float bevel, Vec3 turn) {
    const float top = topRadius < 0 ? radius : topRadius;
    const float cut = std::clamp(bevel, 0.0f, std::min({radius, height / 2}) * 0.9f);
    const float topCut = std::min(cut, top * 0.9f);
    const Vec2 slope = glm::normalize(Vec2(height, radius - top));
    const Vec2 down(0, -1);
    const Vec2 up(0, 1);
    const Vec2 lowerRim = glm::normalize(slope + down);
    const Vec2 upperRim = glm::normalize(slope + up);
    std::vector<Edge> outline;
    outline.push_back({{0, 0}, down, {radius - cut, 0}, down});
    if (cut > 0) outline.push_back({{radius - cut, 0}, lowerRim, {radius, cut}, lowerRim});
    outline.push_back({{radius, cut}, slope, {top, height - topCut}, slope});
    if (topCut > 0) outline.push_back({{top, height - topCut}, upperRim, {top - topCut, height}, upperRim});
    if (top > 0) outline.push_back({{top - topCut, height}, up, {0, height}, up});
    const Shape shape = Lathe(outline, SidesFor(std::max(radius, top), std::max(sides, 3)), color);
    Place(shape.vertices, shape.indices, base, turn);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, Color color, int segments, Vec3 turn) {
    segments = SidesFor(std::max({radii.x, radii.y, radii.z}), segments);
    std::vector<Edge> outline;
    // Half as many rings as sides, rounded up so that an odd number of sides gets rings as fine as they are.
    AddArc(outline, Vec2(0), 1, -pi / 2, pi / 2, std::max((segments + 1) / 2, 2));
    Shape shape = Lathe(outline, std::max(segments, 3), color);
    for (Vertex& vertex : shape.vertices) {
        vertex.position *= radii;
        vertex.normal = glm::normalize(vertex.normal / glm::max(radii, Vec3(1e-4f)));
    }
    Place(shape.vertices, shape.indices, center, turn);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(Vec3 base, float radius, float height, Color color, int segments,
                                  Vec3 turn) {
    const float r = std::min(radius, height / 2);
    segments = SidesFor(r, std::max(segments, 3));
    std::vector<Edge> outline;
    const int steps = std::max(segments / 4, 2);
    AddArc(outline, {0, r}, r, -pi / 2, 0, steps);
    outline.push_back({{r, r}, {1, 0}, {r, height - r}, {1, 0}});
    AddArc(outline, {0, height - r}, r, 0, pi / 2, steps);
    const Shape shape = Lathe(outline, segments, color);
    Place(shape.vertices, shape.indices, base, turn);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 center, Vec2 size, Color color, Vec3 turn) {
    const Vec2 half = size / 2.0f;
    Shape shape;
    const Vec3 up(0, 1, 0);
    shape.Quad(shape.Add({-half.x, 0, -half.y}, up, color), shape.Add({-half.x, 0, half.y}, up, color),
               shape.Add({half.x, 0, half.y}, up, color), shape.Add({half.x, 0, -half.y}, up, color));
    Place(shape.vertices, shape.indices, center, turn);
    return *this;
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Color color, int sides, Vec3 turn) {
    const Shape shape =
        Lathe({{{0, 0}, {0, 1}, {radius, 0}, {0, 1}}}, SidesFor(radius, std::max(sides, 3)), color);
    Place(shape.vertices, shape.indices, center, turn);
    return *this;
}

MeshBuilder& MeshBuilder::Merge(const Mesh& other, const Mat4& pose) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const glm::mat3 turnNormals = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(pose, vertex.position);
        vertex.normal = glm::normalize(turnNormals * vertex.normal);
        mesh.bounds.Include(vertex.position);
        mesh.vertices.push_back(vertex);
    }
    // A mirroring pose would turn the triangles inside out.
    const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        mesh.indices.push_back(first + other.indices[i]);
        mesh.indices.push_back(first + other.indices[mirrored ? i + 2 : i + 1]);
        mesh.indices.push_back(first + other.indices[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

void MeshBuilder::Place(std::vector<Vertex> vertices, const std::vector<uint32_t>& indices, Vec3 at,
                        Vec3 turn) {
    const Quat rotation = FromEuler(turn);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position + at;
        vertex.normal = rotation * vertex.normal;
        mesh.bounds.Include(vertex.position);
        mesh.vertices.push_back(vertex);
    }
    // Every triangle faces the way its corners' normals point, so the shapes above need not mind their order.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        const bool flipped = glm::dot(face, a.normal + b.normal + c.normal) < 0;
        mesh.indices.push_back(first + indices[i]);
        mesh.indices.push_back(first + indices[flipped ? i + 2 : i + 1]);
        mesh.indices.push_back(first + indices[flipped ? i + 1 : i + 2]);
    }
}
