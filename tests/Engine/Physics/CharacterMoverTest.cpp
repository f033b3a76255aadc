/*
 * Drives a capsule mover against boxes and checks where it ends up. Each test builds its boxes on
 * the shared scene, places a walker, then calls world.Step before each mover.Move, which does the
 * walking. The tests put a downward part into every move themselves, to press the walker onto the
 * floor. Where walls must hold, a separate overlap query confirms that the capsule is not inside
 * them.
 */
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/PhysicsScene.h"

namespace {

using CharacterMoverTest = PhysicsScene;

// Every solid collider that the capsule at the mover's place overlaps, the floor aside.
std::vector<Collider*> Inside(Physics& physics, const CharacterMover& mover) {
    const Vec3 centre = mover.WorldCenter();
    std::vector<Collider*> inside;
    // Spheres stacked along the capsule stand in for it, a millimetre thinner so that mere
    // touching does not count. One collider can be listed several times, which does no harm as the
    // tests ask for an empty list.
    for (float up = -0.6f; up <= 0.6f; up += 0.3f) {
        for (Collider* collider : physics.OverlapSphere(centre + Vec3(0, up, 0), mover.radius - 0.001f)) {
            if (collider != &mover && collider->Owner().Name() != "Floor") inside.push_back(collider);
        }
    }
    return inside;
}

TEST_F(CharacterMoverTest, SlidesAlongAWallAndStopsAtItWithoutEnteringIt) {
    // A wall across +Z whose near face is at z = 2.
    Box("Wall", {0, 1, 2.25f}, {100, 2, 0.5f});
    CharacterMover& mover = Walker({0, 0, 0});
    // The same walk at a short and a long frame. Even the short one asks for 60 steps of 0.05, or
    // 3 units towards a wall that stands at 2, so the wall is reached either way.
    for (const float seconds : {1 / 60.0f, 0.1f}) {
        SCOPED_TRACE(seconds);
        mover.Owner().SetPosition({0, 0, 0});
        // Diagonally into the wall: it reaches the wall, then slides along +X only.
        for (int i = 0; i < 60; ++i) {
            world.Step(seconds);
            mover.Move(Vec3(1, -9.8f, 1) * seconds * 3.0f);
            EXPECT_THAT(Inside(physics(), mover), testing::IsEmpty());
        }
        const Vec3 at = mover.Owner().Position();
        EXPECT_NEAR(at.z, 2 - mover.radius, 0.05f);
        // Guards against a mover that stops dead at the wall instead of keeping the part of its
        // move that runs along it.
        EXPECT_GT(at.x, 1.5f);
        EXPECT_NEAR(at.y, 0, 0.05f);
        EXPECT_TRUE(mover.isGrounded);
        // Straight at the wall it stands still.
        const Vec3 before = mover.Owner().Position();
        world.Step(seconds);
        mover.Move(Vec3(0, -9.8f, 1) * seconds * 3.0f);
        EXPECT_NEAR(glm::length(mover.Owner().Position() - before), 0, 0.01f);
        // The velocity tells what the mover really did: 3 units a second were asked for towards
        // the wall and about none were made.
        EXPECT_NEAR(mover.velocity.z, 0, 0.1f);
    }
}

TEST_F(CharacterMoverTest, CrossesTheSeamWhereTwoFloorsMeetWhenSunkAHairIntoThem) {
    // A room's floor and the street's, joined at z = 0, with nothing else beneath.
    FindByName("Floor")->SetPosition({0, -50, 0});
    Box("Room", {0, -0.1f, 6}, {14, 0.2f, 12});
    Box("Street", {0, -0.1f, -1.8f}, {30, 0.2f, 3.6f});
    for (const float sink : {0.0f, 0.0005f, 0.001f, 0.01f}) {
        for (const float way : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "sunk " << sink << ", walking " << way);
            // Starts right on the seam, so the edges of both boxes are under the capsule from the
            // first step.
            CharacterMover& mover = Walker({0.9f, -sink, 0});
            for (int i = 0; i < 30; ++i) {
                world.Step(1 / 30.0f);
                mover.Move(Vec3(0, -9.8f, way * 3) / 30.0f);
            }
            // Thirty steps of 0.1 make 3 units, which stays on the street's 3.6. Multiplying by
            // the way makes both directions positive.
            EXPECT_GT(mover.Owner().Position().z * way, 2.5f);
            EXPECT_NEAR(mover.Owner().Position().y, 0, 0.05f);
            mover.Owner().DestroyNow();
        }
    }
}

TEST_F(CharacterMoverTest, NeverPassesThroughThinFurnitureOrIntoACorner) {
    Box("Panel", {0, 1, 1}, {4, 2, 0.05f});
    Box("Side", {1, 1, 0}, {0.05f, 2, 4});
    CharacterMover& mover = Walker({0, 0, 0});
    // One huge step diagonally into the corner.
    world.Step(0.1f);
    // The move is a hundred times as long as the panels are thick. Testing the end point alone
    // would find free space beyond both, so the position is checked as well as the overlaps.
    mover.Move({5, -9.8f, 5});
    EXPECT_THAT(Inside(physics(), mover), testing::IsEmpty());
    const Vec3 at = mover.Owner().Position();
    EXPECT_LT(at.x, 1 - mover.radius + 0.05f);
    EXPECT_LT(at.z, 1 - mover.radius + 0.05f);
    // The walker must also have come near the corner: refusing the whole move would pass the
    // checks above.
    EXPECT_GT(at.x, 0.3f);
    EXPECT_GT(at.z, 0.3f);
}

TEST_F(CharacterMoverTest, WalksThroughIgnoredLayersAndWhatItCarries) {
    Object& glass = Box("Glass", {0, 1, 1}, {4, 2, 0.1f});
    glass.SetLayer(3);
    CharacterMover& mover = Walker({0, 0, 0});
    mover.ignoredLayers = 1u << 3;
    // The tray is solid and juts out in front, yet as a child of the walker it must not hold it
    // back.
    mover.Owner().AddChild("Tray", {0, 1, 0.5f}).Add<BoxCollider>({.size = {0.4f, 0.1f, 0.4f}});
    world.Step(0.1f);
    mover.Move({0, -1, 2});
    EXPECT_NEAR(mover.Owner().Position().z, 2, 1e-3f);
}

TEST_F(CharacterMoverTest, ReportsTouchesOnceAndPartsWhenItLeaves) {
    Box("Wall", {0, 1, 2.25f}, {10, 2, 0.5f});
    CharacterMover& mover = Walker({0, 0, 0});
    ContactLog& log = mover.Owner().Add<ContactLog>();
    ContactLog& wallLog = FindByName("Wall")->Add<ContactLog>();
    // Twenty steps of 0.5 press on long after the wall at 2 is reached, and still one touch is
    // expected. The steady downward part keeps the floor touched, so no "part Floor" appears.
    for (int i = 0; i < 20; ++i) {
        world.Step(0.1f);
        mover.Move({0, -1, 0.5f});
    }
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
        mover.Move({0, -1, -0.5f});
    }
    world.Step(0.1f);
    EXPECT_THAT(log.heard, testing::ElementsAre("touch Floor", "touch Wall", "part Wall"));
    EXPECT_THAT(wallLog.heard, testing::ElementsAre("touch Walker", "part Walker"));
}

}  // namespace
