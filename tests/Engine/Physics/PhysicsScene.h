#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"
#include "devices/TestDevices.h"

// Writes down the contacts that its object hears, as "enter Name", "exit Name" and so on.
class ContactLog : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(Collider& other) override { heard.push_back("touch " + other.Owner().Name()); }
    void OnCollisionExit(Collider& other) override { heard.push_back("part " + other.Owner().Name()); }
};

// A world with a floor whose top is at height 0, stepped at 60 frames a second unless told otherwise.
class PhysicsScene : public testing::Test {
protected:
    PhysicsScene() {
        Object& floor = Object::Create("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>({.size = {100, 1, 100}});
    }

    Object& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        Object& box = Object::Create(name);
        box.SetPosition(position);
        box.Add<BoxCollider>({.size = size, .isTrigger = trigger});
        return box;
    }

    CharacterMover& Walker(Vec3 position) {
        Object& walker = Object::Create("Walker");
        walker.SetPosition(position);
        return walker.Add<CharacterMover>();
    }

    void Play(int frames, float seconds = 1 / 60.0f) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }

    Physics& physics() { return world.Get<Physics>(); }

    TestDevices devices;
    World world{devices, 7};
};
