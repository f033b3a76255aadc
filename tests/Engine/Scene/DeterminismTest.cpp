// The same seed gives the same game.

#include <gtest/gtest.h>

#include "Engine/Scene/Random.h"
#include "Engine/Scene/World.h"
#include "devices/TestDevices.h"

namespace {

// Walks about at random, as a customer might.
class Wanderer : public Component {
    void OnFrame() override {
        Owner().SetPosition(Owner().Position() + Vec3(Random::Range(-1.0f, 1.0f), 0, Random::Range(-1, 2)));
    }
};

// Where three wanderers end up after a hundred frames, with a random number drawn between each frame.
std::vector<float> Walk(uint64_t seed) {
    TestDevices devices;
    World world(devices, seed);
    std::vector<Object*> walkers;
    for (int i = 0; i < 3; ++i) {
        walkers.push_back(&Object::Create("Walker"));
        walkers.back()->Add<Wanderer>();
    }
    std::vector<float> seen;
    for (int frame = 0; frame < 100; ++frame) {
        world.Step(0.016f);
        seen.push_back(Random::Value());
    }
    for (const Object* walker : walkers) {
        seen.push_back(walker->Position().x);
        seen.push_back(walker->Position().z);
    }
    return seen;
}

}  // namespace

TEST(Determinism, TheSameSeedGivesTheSameGame) {
    EXPECT_EQ(Walk(7), Walk(7));
    EXPECT_NE(Walk(7), Walk(8));
}

TEST(Determinism, RandomRangesStayWithinTheirBounds) {
    TestDevices devices;
    World world(devices, 3);
    std::vector<int> counts(3);
    for (int i = 0; i < 3000; ++i) {
        const int whole = Random::Range(4, 7);
        ASSERT_GE(whole, 4);
        ASSERT_LT(whole, 7);
        ++counts[whole - 4];
        const float value = Random::Value();
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1);
    }
    for (const int count : counts) EXPECT_GT(count, 800);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}
