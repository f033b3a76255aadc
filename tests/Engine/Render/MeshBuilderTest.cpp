/*
 * Builds round shapes with MeshBuilder and measures the triangles that come out, without drawing
 * anything. Both tests read the mesh through `Peek` and walk its index list in threes: one demands
 * a real area of each triangle, the other compares triangle counts between sizes and checks how
 * far the facets cut inside the true sphere.
 */
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Render/MeshBuilder.h"

namespace {

constexpr Color clay = Rgb(0xF0605D);

Vec3 Corner(const Mesh& mesh, size_t index) { return mesh.vertices[mesh.indices[index]].position; }

// Half the length of the cross product of two edges. `first` is the place of the triangle's first
// index, so it must be a multiple of three; edges (1, 0, 0) and (0, 1, 0) give 0.5.
float Area(const Mesh& mesh, size_t first) {
    const Vec3 a = Corner(mesh, first);
    return glm::length(glm::cross(Corner(mesh, first + 1) - a, Corner(mesh, first + 2) - a)) / 2;
}

int Triangles(const MeshBuilder& builder) { return static_cast<int>(builder.Peek().indices.size() / 3); }

TEST(MeshBuilderTest, RoundShapesHaveNoTrianglesWithoutArea) {
    const std::vector<std::pair<std::string, std::function<void(MeshBuilder&)>>> shapes = {
        {"sphere", [](MeshBuilder& b) { b.Sphere(Vec3(0), Vec3(0.5f), clay, 16); }},
        {"squashed sphere",
         [](MeshBuilder& b) {
             b.Sphere(Vec3(1), {0.04f, 0.02f, 0.03f}, clay, 10);
         }},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder(Vec3(0), 0.3f, 1, clay, 20); }},
        {"cone", [](MeshBuilder& b) { b.Cylinder(Vec3(0), 0.06f, 0.17f, clay, 6, 0, 0); }},
        {"capsule", [](MeshBuilder& b) { b.Capsule(Vec3(0), 0.1f, 0.5f, clay, 12); }},
        {"disc", [](MeshBuilder& b) { b.Disc(Vec3(0), 0.4f, clay); }},
    };
    for (const auto& [name, add] : shapes) {
        MeshBuilder builder;
        add(builder);
        const Mesh& mesh = builder.Peek();
        // An empty mesh would pass the loop below without a single check.
        ASSERT_FALSE(mesh.indices.empty()) << name;
        for (size_t first = 0; first < mesh.indices.size(); first += 3)
            EXPECT_GT(Area(mesh, first), 1e-7f) << name << ", triangle " << first / 3;
    }
}

// A ball as small as an eye needs fewer sides than one as big as a head, and a big one gets all it asks for;
// the facets of those that had sides taken away stay close to the true surface.
TEST(MeshBuilderTest, SmallRoundShapesTakeOnlyTheSidesTheirSizeNeeds) {
    const auto ball = [](float radius) {
        MeshBuilder builder;
        builder.Sphere(Vec3(0), Vec3(radius), clay, 20);
        return builder;
    };
    const int eye = Triangles(ball(0.05f));
    const int head = Triangles(ball(0.3f));
    const int boulder = Triangles(ball(3));
    EXPECT_LT(eye, head / 2);
    EXPECT_LT(head, boulder);
    // Twenty sides by ten bands of two triangles make 400; the 20 sides lose one triangle at each
    // pole, which leaves 360.
    EXPECT_EQ(boulder, 20 * 10 * 2 - 2 * 20);  // as asked, less the two poles' single triangles
    for (const float radius : {0.05f, 0.3f}) {
        const MeshBuilder built = ball(radius);
        const Mesh& mesh = built.Peek();
        for (size_t first = 0; first < mesh.indices.size(); first += 3) {
            // The ball is centred on the origin, so the length of a facet's middle is its distance
            // from the centre. For radius 0.3 it must stay above 0.28.
            const Vec3 middle =
                (Corner(mesh, first) + Corner(mesh, first + 1) + Corner(mesh, first + 2)) / 3.0f;
            EXPECT_GT(glm::length(middle), radius - 0.02f) << "radius " << radius;  // under a pixel away
        }
    }
    MeshBuilder ring;
    ring.Cylinder(Vec3(0), 0.05f, 0.1f, clay, 40).Disc(Vec3(0), 0.05f, clay, 40);
    MeshBuilder wideRing;
    wideRing.Cylinder(Vec3(0), 2, 0.1f, clay, 40).Disc(Vec3(0), 2, clay, 40);
    EXPECT_LT(Triangles(ring), Triangles(wideRing) / 2);
}

}  // namespace
