#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "devices/TestDevices.h"

// A world of its own for each test, whose log is kept instead of printed. An error that the test did not
// take with `TakeErrors` fails it.
class GlobalsFixture : public testing::Test {
protected:
    struct Line {
        Log::Level level;
        std::string text;
    };

    GlobalsFixture() {
        previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
            log.push_back({level, std::string(text)});
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
    }
    ~GlobalsFixture() override {
        EXPECT_TRUE(errors.empty()) << "Unexpected error: " << errors.front();
        Log::SetSink(previousSink);
    }

    void Play(int frames, float seconds = 0.1f) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    // The texts of the lines that contain `part`, in order.
    std::vector<std::string> LinesWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const Line& line : log) {
            if (line.text.find(part) != std::string::npos) found.push_back(line.text);
        }
        return found;
    }
    bool Logged(const std::string& text, Log::Level level = Log::Level::Info) const {
        for (const Line& line : log) {
            if (line.text == text && line.level == level) return true;
        }
        return false;
    }

    TestDevices devices;
    World world{devices, 1};
    std::vector<Line> log;
    std::vector<std::string> errors;

private:
    Log::Sink previousSink;
};
