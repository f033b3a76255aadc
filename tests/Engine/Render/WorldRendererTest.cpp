#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SunLight.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/World.h"
#include "Platform/OffscreenContext.h"
#include "devices/TestDevices.h"

namespace {

constexpr Color officeFloor = Rgb(0xE8C99B);
constexpr Color wall = Rgb(0xF6F1E7);
constexpr Color lawn = Rgb(0x8FD16A);
constexpr Color sky = Rgb(0xBFE3F7);

struct Pixel {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

class WorldRendererTest : public ::testing::Test {
protected:
    // A camera that looks down at the origin as the game's does, from the front and above.
    Object& AddCamera(float distance = 16, float pitch = 50) {
        Object& camera = Object::Create("Camera");
        camera.SetPosition(Vec3(0, std::sin(Radians(pitch)), -std::cos(Radians(pitch))) * distance);
        camera.LookAt(Vec3(0));
        camera.Add<Camera>().background = sky;
        return camera;
    }

    // The sun shines from `toSun`.
    SunLight& AddSun(Vec3 toSun) {
        Object& sun = Object::Create("Sun");
        sun.SetRotation(LookRotation(-toSun));
        return sun.Add<SunLight>();
    }

    MeshRenderer& Add(const std::string& name, MeshRef mesh, Vec3 at = Vec3(0), bool still = false) {
        Object& object = Object::Create(name);
        object.SetPosition(at);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.isStatic = still;
        return renderer;
    }

    MeshRenderer& AddFloor(Color color = officeFloor, float size = 30) {
        return Add("Floor", MeshBuilder().Box({0, -0.1f, 0}, {size, 0.2f, size}, color, 0).Build());
    }

    Picture Frame(float seconds = 1.0f / 60) {
        world.Step(seconds);
        renderer.Draw();
        return renderer.ReadPixels();
    }

    // The colour where the main camera shows a point of the world.
    static Pixel At(const Picture& picture, Vec3 point) {
        return At(picture, Screen::Current().ToPixels(Camera::Main()->WorldToScreen(point)));
    }
    static Pixel At(const Picture& picture, Vec2 pixel) {
        const int x = std::clamp(static_cast<int>(pixel.x), 0, picture.width - 1);
        const int y = std::clamp(static_cast<int>(pixel.y), 0, picture.height - 1);
        const uint8_t* rgba = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
        return {rgba[0], rgba[1], rgba[2]};
    }

    OffscreenContext context{540, 960};
    TestDevices devices;
    World world{devices, 7};
    WorldRenderer renderer;
};

TEST_F(WorldRendererTest, ShowsABrightSoftShadowedDiorama) {
    AddCamera(18, 52);
    AddSun(Vec3(-0.45f, 1.1f, -0.75f));
    Add("Lawn", MeshBuilder().Box({0, -0.15f, 0}, {40, 0.2f, 40}, lawn, 0).Build(), Vec3(0), true);
    Add("Floor", MeshBuilder().Box({0, -0.05f, 0}, {12, 0.1f, 12}, officeFloor, 0.02f).Build(), Vec3(0),
        true);
    Add("Wall", MeshBuilder().Box({0, 1.2f, 0}, {12, 2.4f, 0.3f}, wall, 0.05f).Build(), {0, 0, 6}, true);
    Add("SideWall", MeshBuilder().Box({0, 0.3f, 0}, {0.3f, 0.6f, 12}, wall, 0.05f).Build(), {-6, 0, 0}, true);
    const MeshRef desk = MeshBuilder()
                             .Box({0, 0.75f, 0}, {1.8f, 0.1f, 0.9f}, Rgb(0xC98B5B), 0.04f)
                             .Box({-0.8f, 0.35f, -0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({0.8f, 0.35f, -0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({-0.8f, 0.35f, 0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({0.8f, 0.35f, 0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({0, 1.15f, 0.25f}, {0.9f, 0.55f, 0.06f}, Rgb(0x2E3440), 0.03f)
                             .Box({0, 0.83f, -0.15f}, {0.6f, 0.04f, 0.2f}, Rgb(0xEDEFF5), 0.015f)
                             .Cylinder({0.6f, 0.8f, -0.1f}, 0.07f, 0.14f, Rgb(0xF0605D))
                             .Build();
    Add("Desk1", desk, {-2.5f, 0, 2}, true);
    Add("Desk2", desk, {1.5f, 0, 2}, true);
    Add("Screen", MeshBuilder().Quad({0, 1.15f, 0.215f}, {0.8f, 0.45f}, Rgb(0x45A8F5), {-90, 0, 0}).Build(),
        {-2.5f, 0, 2})
        .unlit = true;
    Add("Crate", MeshBuilder().Box({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, Rgb(0xFFC83D), 0.08f).Build(),
        {2.5f, 0, -2});
    Add("Bin", MeshBuilder().Cylinder({0, 0, 0}, 0.35f, 0.8f, Rgb(0x4CC764), 20, 0.3f, 0.04f).Build(),
        {-1, 0, -2.5f});
    Add("Ball", MeshBuilder().Sphere({0, 0.5f, 0}, Vec3(0.5f), Rgb(0x45A8F5), 24).Build(), {0.5f, 0, -1});
    Add("Person",
        MeshBuilder()
            .Capsule({0, 0, 0}, 0.28f, 1.1f, Rgb(0x3E4C8F))
            .Sphere({0, 1.35f, 0}, Vec3(0.32f), Rgb(0xF2C7A5), 20)
            .Build(),
        {-3.5f, 0, -1.5f});
    Add("Glass", MeshBuilder().Box({0, 0.6f, 0}, {2.4f, 1.2f, 0.06f}, Rgb(0xBFE3F7), 0.01f).Build(),
        {3.5f, 0, 0.5f})
        .tint = Rgb(0xFFFFFF, 0.4f);
    Object& kettle = Object::Create("Steam");
    kettle.SetPosition({1.5f, 1.0f, 2});
    kettle.Add<ParticleEmitter>();

    Picture picture;
    for (int frame = 0; frame < 90; ++frame) picture = Frame();
    SavePng(picture, ::testing::TempDir() + "diorama.png");

    // Bright like a toy, and the lit floor keeps its own colour.
    const Pixel floor = At(picture, Vec3(0, 0, 0.5f));
    EXPECT_NEAR(floor.r, 0xE8, 30);
    EXPECT_NEAR(floor.g, 0xC9, 30);
    EXPECT_NEAR(floor.b, 0x9B, 30);
    EXPECT_GT(renderer.LastFrame().particles, 5);
    EXPECT_LT(renderer.LastFrame().drawCalls, 40);
}

}  // namespace
