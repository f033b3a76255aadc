#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "devices/TestDevices.h"

// Each component writes what the engine called into one shared list, as "object:call".
class Journal {
public:
    void Write(const Component& component, const std::string& call) {
        lines.push_back(component.Owner().Name() + ":" + call);
    }
    // The lines that start with `prefix`, in order.
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::ranges::count(lines, line)); }
    // Where a line first appears, or -1.
    int IndexOf(const std::string& line) const {
        const auto found = std::ranges::find(lines, line);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    std::vector<std::string> lines;
};

// A world of its own for each test, whose errors are gathered instead of printed. A test that leaves an
// error it did not take with `TakeErrors` fails.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() {
        previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~SceneFixture() override {
        EXPECT_TRUE(errors.empty()) << "Unexpected error: " << errors.front();
        Log::SetSink(previousSink);
    }

    // Steps of a tenth of a second by default, as the real loop's longest.
    void Play(int frames, float seconds = 0.1f) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TestDevices devices;
    Journal journal;  // outlives the world, whose end the components still write down
    World world{devices, 1};
    std::vector<std::string> errors;

private:
    Log::Sink previousSink;
};

// Records its calls in a journal.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal(journal) {}

    Journal& journal;

protected:
    void OnCreate() override { journal.Write(*this, "create"); }
    void OnEnable() override { journal.Write(*this, "enable"); }
    void OnStart() override { journal.Write(*this, "start"); }
    void OnFrame() override { journal.Write(*this, "frame"); }
    void OnDisable() override { journal.Write(*this, "disable"); }
    void OnDestroy() override { journal.Write(*this, "destroy"); }
};
