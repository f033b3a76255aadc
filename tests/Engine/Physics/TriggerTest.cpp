/*
 * Checks what trigger volumes report and what ray and overlap queries find. In the volume tests a
 * ContactLog writes down each report, bodies are moved or switched between steps, and world.Step
 * has to run before the log is read. The query tests ask the physics directly without a step, so
 * they also rely on new, moved and switched-off colliders counting at once.
 */
#include <functional>

#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsScene.h"
#include "Engine/Physics/SphereCollider.h"

namespace {

using TriggerTest = PhysicsScene;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(TriggerTest, ABodyPassingThroughReportsEnterAndExitOnceEachToBothSides) {
    ContactLog& volume = Box("Volume", {0, 1, 3}, {2, 2, 2}, true).Add<ContactLog>();
    Object& crate = Box("Crate", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    crate.SetLayer(5);  // layers do not matter to volumes
    ContactLog& crateLog = crate.Add<ContactLog>();
    for (int i = 0; i < 60; ++i) {
        // The volume spans z from 2 to 4 and the crate moves 0.1 a frame, so it is inside for some
        // 25 frames. A report repeated on each of them would show in the logs.
        crate.SetPosition({0, 0.5f, i * 0.1f});
        world.Step(1 / 60.0f);
    }
    EXPECT_THAT(volume.heard, ElementsAre("enter Crate", "exit Crate"));
    EXPECT_THAT(crateLog.heard, ElementsAre("enter Volume", "exit Volume"));
}

TEST_F(TriggerTest, AFastMoverDoesNotSkipAThinVolume) {
    ContactLog& volume = Box("Line", {0, 1, 2}, {4, 2, 0.05f}, true).Add<ContactLog>();
    CharacterMover& mover = Walker({0, 0, 0});
    world.Step(0.1f);
    // One move from z = 0 to 4 jumps a volume 0.05 thick at z = 2. The capsule overlaps it at
    // neither end, so the path between them has to count.
    mover.Move({0, -1, 4});
    world.Step(0.1f);
    // The exit is not there yet: a volume that was merely crossed is entered in one step and left
    // in a later one.
    EXPECT_THAT(volume.heard, ElementsAre("enter Walker"));
    mover.Move({0, -1, 0.1f});
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_THAT(volume.heard, ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(TriggerTest, VolumesAndBodiesThatAppearOrGoReportWhatChanged) {
    const struct {
        const char* change;
        // The first runs before the volume has seen a step, the second after one; null means
        // nothing to do. A volume or body switched off in the first must therefore not be heard
        // until the second switches it on.
        std::function<void(Object&volume, Object&body)> before, after;
        std::vector<std::string> heard;
    } cases[] = {
        {"a volume created around a body", nullptr, nullptr, {"enter Body"}},
        {"a volume switched on around a body",
         [](Object& volume, Object&) { volume.SetActive(false); },
         [](Object& volume, Object&) { volume.SetActive(true); },
         {"enter Body"}},
        {"a body destroyed inside",
         nullptr,
         [](Object&, Object& body) { body.Destroy(); },
         {"enter Body", "exit Body"}},
        {"a body destroyed at once",
         nullptr,
         [](Object&, Object& body) { body.DestroyNow(); },
         {"enter Body", "exit Body"}},
        {"a body switched off inside",
         nullptr,
         [](Object&, Object& body) { body.SetActive(false); },
         {"enter Body", "exit Body"}},
        {"a body's collider switched off",
         nullptr,
         [](Object&, Object& body) { body.Get<Collider>()->SetEnabled(false); },
         {"enter Body", "exit Body"}},
        {"a body switched on again",
         [](Object&, Object& body) { body.SetActive(false); },
         [](Object&, Object& body) { body.SetActive(true); },
         {"enter Body"}},
    };
    for (const auto& [change, before, after, heard] : cases) {
        SCOPED_TRACE(change);
        Object& body = Box("Body", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
        // Two of the cases destroy the body, after which the plain reference must not be used. The
        // Ref tells whether it still exists.
        const Ref<Object> bodyRef = body;
        body.SetLayer(9);
        world.Step(0.1f);
        Object& volume = Box("Volume", {0, 1, 0}, {3, 2, 3}, true);
        ContactLog& log = volume.Add<ContactLog>();
        if (before) before(volume, body);
        world.Step(0.1f);
        if (after) after(volume, body);
        // More steps than a report needs, so that one sent twice would be caught too.
        for (int i = 0; i < 3; ++i) world.Step(0.1f);
        // The log reads the name through the other collider, so even for a body destroyed at once
        // the exit has to arrive while that collider can still be read.
        EXPECT_EQ(log.heard, heard);
        volume.DestroyNow();
        if (bodyRef) bodyRef->DestroyNow();
        // Lets the removal settle before the next case puts a new Body and Volume in the same
        // place.
        world.Step(0.1f);
    }
}

TEST_F(TriggerTest, QueriesSeeSolidCollidersOnTheAskedLayers) {
    Box("Near", {0, 1, 3}, {2, 2, 0.2f}).SetLayer(1);
    Box("Far", {0, 1, 6}, {2, 2, 0.2f}).SetLayer(2);
    Box("Volume", {0, 1, 1}, {2, 2, 0.2f}, true);
    // By default a ray passes through trigger volumes: Volume stands first in line, at z = 1, but
    // Near is hit, at its face 3 - 0.1 = 2.9.
    const auto hit = physics().Raycast({0, 1, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Near");
    EXPECT_NEAR(hit->distance, 2.9f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    // The mask has one bit for each layer, so with the bit of layer 2 alone the ray goes through
    // Near on layer 1.
    EXPECT_EQ(physics().Raycast({0, 1, 0}, {0, 0, 1}, 100, 1u << 2)->collider->Owner().Name(), "Far");
    EXPECT_EQ(physics().Raycast({0, 1, 0}, {0, 0, 1}, 100, ~0u, true)->collider->Owner().Name(), "Volume");
    // Near is on the asked layer, but its face at 2.9 lies beyond the ray's length of 2.5.
    EXPECT_FALSE(physics().Raycast({0, 1, 0}, {0, 0, 1}, 2.5f, 1u << 1));

    std::vector<std::string> names;
    // The sphere reaches from z = 2.7 to 4.3, which takes in Near and falls short of Far at 5.9.
    for (Collider* collider : physics().OverlapSphere({0, 1.5f, 3.5f}, 0.8f))
        names.push_back(collider->Owner().Name());
    EXPECT_THAT(names, ElementsAre("Near"));
    EXPECT_THAT(physics().OverlapSphere({0, 1.5f, 3.5f}, 0.8f, 1u << 2), IsEmpty());
}

TEST_F(TriggerTest, CollidersFollowTheScaleAndPoseOfTheirObject) {
    Object& parent = Object::Create("Parent");
    Object& shelf = parent.AddChild("Shelf", {0, 1, 0});
    BoxCollider& box = shelf.Add<BoxCollider>({.center = {0, 0, 1}, .size = {1, 1, 1}});
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale(2);
    // The parent's scale of 2 applies to the shelf's offset, the box's centre and its size: the
    // centre lands at (10, 2, 2) and each side is 2 long, hence x from 9 to 11 and z from 1 to 3.
    const Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.min.x, 9, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 11, 1e-4f);
    EXPECT_NEAR(bounds.min.z, 1, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 3, 1e-4f);
    EXPECT_EQ(physics().Raycast({10, 2, -5}, {0, 0, 1})->collider, &box);
    // Switching off the parent takes the child's collider out of the queries as well.
    parent.SetActive(false);
    EXPECT_FALSE(physics().Raycast({10, 2, -5}, {0, 0, 1}));

    Object& ball = Object::Create("Ball");
    ball.SetPosition({0, 1, 10});
    ball.SetLocalScale(2);
    ball.Add<SphereCollider>({.radius = 0.5f});
    // Scale 2 makes the radius 1, so the ball's near side is at z = 9, 4 from the ray's start.
    EXPECT_NEAR(physics().Raycast({0, 1, 5}, {0, 0, 1})->distance, 4, 1e-3f);
    Object& post = Object::Create("Post");
    post.SetPosition({5, 0, 0});
    post.Add<CapsuleCollider>({.center = {0, 1, 0}, .radius = 0.25f, .height = 2});
    // The height includes the round ends: centre 1 and height 2 put the top at 2, one below the
    // ray's start.
    EXPECT_NEAR(physics().Raycast({5, 3, 0}, {0, -1, 0})->distance, 1, 1e-3f);
    EXPECT_NEAR(physics().Raycast({4, 1, 0}, {1, 0, 0})->distance, 0.75f, 0.01f);
    post.SetLocalScale({1, 2, 1});
    // Stretched twofold in y, the centre rises to 2 and the height to 4, so the top is at 4, 2
    // below the start.
    EXPECT_NEAR(physics().Raycast({5, 6, 0}, {0, -1, 0})->distance, 2, 1e-3f);
}

}  // namespace
