#include <gmock/gmock.h>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavFloor.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"
#include "devices/TestDevices.h"

namespace {

// A 20 by 20 floor round the origin, with its top at height 0.
class Office {
public:
    explicit Office(uint64_t seed = 3) : world(devices, seed) {
        Object& floor = Object::Create("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>({.size = {20, 1, 20}});
        floor.Add<NavFloor>({.center = {0, 0.5f, 0}, .size = {20, 20}});
    }

    Object& Furniture(const std::string& name, Vec3 position, Vec3 size) {
        Object& box = Object::Create(name);
        box.SetPosition(position + Vec3(0, size.y / 2, 0));
        box.Add<BoxCollider>({.size = size});
        return box;
    }

    NavAgent& Walker(const std::string& name, Vec3 position) {
        Object& walker = Object::Create(name);
        walker.SetPosition(position);
        return walker.Add<NavAgent>();
    }

    // Frame times that vary as on a real device, between 10 ms and the cap of 100 ms.
    float NextFrame() {
        frame = (frame * 7 + 3) % 10;
        return 0.01f + frame * 0.01f;
    }

    TestDevices devices;
    World world;
    int frame = 0;
};

class NavAgentTest : public testing::Test, public Office {
protected:
    // Steps until every agent has no way left to go, at most for `seconds` of game time.
    void WalkUntilArrived(const std::vector<NavAgent*>& agents, float seconds = 30) {
        for (float played = 0; played < seconds;) {
            const bool walking = std::any_of(agents.begin(), agents.end(), [](NavAgent* agent) {
                return agent->PathPending() || agent->RemainingDistance() > 0;
            });
            if (!walking) return;
            const float step = NextFrame();
            world.Step(step);
            played += step;
        }
    }

    // The remaining distance as it should be: along the corners still ahead.
    static float PathLength(const NavAgent& agent) {
        const std::vector<Vec3> corners = agent.Corners();
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
        return length;
    }
};

TEST_F(NavAgentTest, WalksRoundAnObstacleWithoutEnteringItAndArrivesAtItsGoal) {
    Furniture("Shelf", {0, 0, 0}, {6, 2, 0.5f});
    NavAgent& agent = Walker("Walker", {0, 0, -5});
    world.Step(0.02f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_GT(agent.RemainingDistance(), 10.5f);
    EXPECT_NEAR(agent.RemainingDistance(), PathLength(agent), 1e-3f);
    for (float played = 0; played < 20 && agent.RemainingDistance() > 0; played += 0.05f) {
        world.Step(NextFrame());
        const Vec3 at = agent.Owner().Position();
        // Walkers keep their radius of 0.3 from it, less what the mesh cuts off round corners.
        const Vec2 gap = glm::max(glm::abs(Vec2(at.x, at.z)) - Vec2(3, 0.25f), Vec2(0));
        EXPECT_GT(glm::length(gap), 0.15f) << at.x << ", " << at.z;
    }
    EXPECT_LT(glm::length(agent.Owner().Position() - Vec3(0, 0, 5)), 0.05f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    // It faces the way it last walked, which was towards +Z past the shelf's end.
    EXPECT_GT(agent.Owner().Forward().z, 0.5f);
}

TEST_F(NavAgentTest, AGoalInsideFurnitureResolvesToTheNearestWalkablePoint) {
    Furniture("Desk", {4, 0, 0}, {2, 0.75f, 2});
    NavAgent& agent = Walker("Walker", {-4, 0, 0});
    world.Step(0.02f);
    ASSERT_TRUE(agent.SetDestination({3.8f, 0, 0}));
    // The desk's near edge is at x = 3, and walkers keep 0.3 from it.
    EXPECT_NEAR(agent.Destination().x, 2.7f, 0.11f);
    EXPECT_NEAR(agent.Destination().z, 0, 0.11f);
    WalkUntilArrived({&agent});
    EXPECT_LT(glm::length(agent.Owner().Position() - agent.Destination()), 0.05f);

    // Nothing walkable near: the old path goes too.
    EXPECT_FALSE(agent.SetDestination({60, 0, 60}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavAgentTest, WalkersCrossingPathsBothArrive) {
    Furniture("Pillar", {0, 0, 3}, {1, 2, 1});
    NavAgent& east = Walker("East", {-6, 0, 0});
    NavAgent& west = Walker("West", {6, 0, 0});
    NavAgent& north = Walker("North", {0, 0, -6});
    world.Step(0.02f);
    ASSERT_TRUE(east.SetDestination({6, 0, 0}));
    ASSERT_TRUE(west.SetDestination({-6, 0, 0}));
    ASSERT_TRUE(north.SetDestination({0, 0, 6}));
    WalkUntilArrived({&east, &west, &north});
    EXPECT_LT(glm::length(east.Owner().Position() - Vec3(6, 0, 0)), 0.05f);
    EXPECT_LT(glm::length(west.Owner().Position() - Vec3(-6, 0, 0)), 0.05f);
    EXPECT_LT(glm::length(north.Owner().Position() - Vec3(0, 0, 6)), 0.05f);
}

TEST_F(NavAgentTest, TheRemainingDistanceIsNeverAStaleZero) {
    // Set in the frame that builds the scene, before any mesh exists, and again in later frames.
    NavAgent& agent = Walker("Walker", {-8, 0, -8});
    EXPECT_TRUE(agent.SetDestination({8, 0, 8}));
    EXPECT_TRUE(agent.PathPending());
    Furniture("Cabinet", {0, 0, 0}, {3, 2, 3});
    const Vec3 goals[] = {{8, 0, 8}, {-8, 0, 8}, {0, 0, -8}};
    for (const Vec3 goal : goals) {
        if (goal != goals[0]) {
            EXPECT_TRUE(agent.SetDestination(goal));
        }
        for (int frame = 0; frame < 400; ++frame) {
            ASSERT_TRUE(agent.PathPending() ||
                        std::abs(agent.RemainingDistance() - PathLength(agent)) < 1e-3f);
            if (!agent.PathPending() && agent.RemainingDistance() == 0) break;
            EXPECT_TRUE(agent.PathPending() || agent.RemainingDistance() > 0);
            world.Step(NextFrame());
        }
        EXPECT_LT(glm::length(agent.Owner().Position() - goal), 0.05f);
    }
}

TEST_F(NavAgentTest, RemovingAWallOpensTheWayAfterARebake) {
    Object& wall = Furniture("Wall", {0, 0, 0}, {20, 3, 0.4f});
    NavAgent& agent = Walker("Walker", {0, 0, -5});
    world.Step(0.02f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_TRUE(agent.IsPathPartial());
    EXPECT_LT(agent.Destination().z, 0);
    const int bakes = world.Get<NavMesh>().BakeCount();

    wall.Destroy();
    WalkUntilArrived({&agent});
    EXPECT_GT(world.Get<NavMesh>().BakeCount(), bakes);
    EXPECT_FALSE(agent.IsPathPartial());
    EXPECT_LT(glm::length(agent.Owner().Position() - Vec3(0, 0, 5)), 0.05f);
}

TEST_F(NavAgentTest, OnlyObstaclesThatChangeTheFloorCauseABake) {
    world.Step(0.02f);
    NavMesh& mesh = world.Get<NavMesh>();
    const auto bakesAfter = [&](float seconds) {
        const int before = mesh.BakeCount();
        for (float played = 0; played < seconds; played += 0.05f) world.Step(0.05f);
        return mesh.BakeCount() - before;
    };
    // A walker with a body and a load, spawned and walking.
    NavAgent& agent = Walker("Courier", {-5, 0, 0});
    agent.Owner().Add<BoxCollider>({.center = {0, 0.9f, 0}, .size = {0.5f, 1.8f, 0.5f}});
    agent.Owner().AddChild("Box", {0, 1, 0.4f}).Add<BoxCollider>({.size = {0.3f, 0.3f, 0.3f}});
    agent.SetDestination({5, 0, 0});
    EXPECT_EQ(bakesAfter(1), 0);
    Object& lamp = Object::Create("Lamp");
    lamp.SetPosition({0, 0.5f, 5});
    lamp.Add<BoxCollider>({.size = {0.4f, 1, 0.4f}, .obstructsNavigation = false});
    EXPECT_EQ(bakesAfter(1), 0);
    // A new desk does, once, however many frames it stands.
    Furniture("Desk", {0, 0, -5}, {2, 0.75f, 1});
    EXPECT_EQ(bakesAfter(1), 1);
    FindByName("Desk")->SetPosition({0, 0.375f, 5});
    EXPECT_EQ(bakesAfter(1), 1);
    // The floor under the desk's new place is taken, up to a walker's radius round it.
    EXPECT_GT(glm::length(mesh.NearestPoint({0, 0, 5}).value() - Vec3(0, 0, 5)), 0.75f);
    EXPECT_LT(glm::length(mesh.NearestPoint({0, 0, -5}).value() - Vec3(0, 0, -5)), 0.01f);
}

TEST_F(NavAgentTest, AStoppedOrDisabledAgentStaysWhereItIs) {
    NavAgent& agent = Walker("Walker", {0, 0, 0});
    world.Step(0.02f);
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    agent.isStopped = true;
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_EQ(agent.Owner().Position(), Vec3(0));
    EXPECT_NEAR(agent.RemainingDistance(), 5, 1e-3f);
    agent.isStopped = false;
    world.Step(0.1f);
    EXPECT_GT(agent.Owner().Position().x, 0);
    agent.SetEnabled(false);
    const Vec3 at = agent.Owner().Position();
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_EQ(agent.Owner().Position(), at);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.Warp({-3, 0, 2}));
    EXPECT_LT(glm::length(agent.Owner().Position() - Vec3(-3, 0, 2)), 1e-3f);
}

// The same scene and frames give the same walk.
std::vector<Vec3> Walk() {
    Office office;
    office.Furniture("Sofa", {1, 0, 1}, {3, 1, 1});
    office.Furniture("Plant", {-2, 0, 3}, {0.6f, 1.5f, 0.6f});
    NavAgent& agent = office.Walker("Walker", {-5, 0, -5});
    agent.SetDestination({3, 0, 6});
    std::vector<Vec3> walked;
    for (int i = 0; i < 100; ++i) {
        office.world.Step(office.NextFrame());
        walked.push_back(agent.Owner().Position());
    }
    return walked;
}

TEST(NavAgentDeterminism, TheSameSceneAndFramesGiveTheSameWalk) { EXPECT_EQ(Walk(), Walk()); }

}  // namespace
