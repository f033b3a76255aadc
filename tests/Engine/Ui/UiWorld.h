#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "devices/TestDevices.h"

// A world with a screen canvas of 1080 by 1920 layout units, on 540 by 960 pixels unless told otherwise, and
// a pointer to drive.
class UiWorld : public testing::Test {
protected:
    explicit UiWorld(int width = 540, int height = 960) : width(width), height(height) {
        Input::Current().Set(Frame());
        canvas = &Object::Create("Canvas");
        canvas->Add<Canvas>();
        Step();
    }

    InputFrame Frame() const {
        InputFrame frame;
        frame.width = width;
        frame.height = height;
        return frame;
    }

    // An element under `parent`, its lower left corner at `min` and its upper right at `max` of the
    // parent's lower left corner.
    Object& Element(Object& parent, const std::string& name, Vec2 min, Vec2 max) {
        Object& object = parent.AddChild(name);
        object.Add<RectTransform>(Placement{.anchorMin = Vec2(0),
                                            .anchorMax = Vec2(0),
                                            .pivot = Vec2(0.5f),
                                            .position = (min + max) * 0.5f,
                                            .size = max - min});
        return object;
    }

    void Step(float seconds = 1.0f / 60) { world.Step(seconds); }

    // One frame with these steps of the pointer, in layout units.
    void Pointer(std::initializer_list<std::pair<PointerInput::Phase, Vec2>> steps, float wheel = 0) {
        InputFrame frame = Frame();
        for (const auto& [phase, point] : steps) {
            const Vec2 pixels = Screen::Current().ToPixels(point);
            frame.pointer.push_back({phase, pixels.x, pixels.y, wheel});
        }
        Input::Current().Set(frame);
        Step();
        Input::Current().Set(Frame());
    }
    void Press(Vec2 point) { Pointer({{PointerInput::Phase::Down, point}}); }
    void MoveTo(Vec2 point) { Pointer({{PointerInput::Phase::Move, point}}); }
    void Release(Vec2 point) { Pointer({{PointerInput::Phase::Up, point}}); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    // A press that moves to `to` in a few frames and lets go there.
    void Drag(Vec2 from, Vec2 to, int frames = 6) {
        Press(from);
        for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
        Release(to);
    }

    int width;
    int height;
    TestDevices devices;
    World world{devices, 7};
    Object* canvas = nullptr;
};
