// Draws a busy office-sized scene of about 30,000 triangles at 540 by 960 pixels, with the shadow map and
// multisampling, and prints the median time of a frame. With `--window` it draws into a window of the
// display instead of an offscreen surface, and with `--save FILE` it keeps the last frame as a PNG.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/World.h"
#include "Platform/OffscreenContext.h"
#include "devices/TestDevices.h"

namespace {

// A hidden window of whatever display there is.
class DisplayWindow : private GlSurface {
public:
    DisplayWindow(int width, int height) {
        StartVideo(nullptr);
        Open("Render bench", width, height, 0);
    }
};

void BuildScene() {
    Object& camera = Object::Create("Camera");
    camera.SetPosition({0, 14, -12});
    camera.LookAt({0, 0, 1});
    camera.Add<Camera>().background = Rgb(0xBFE3F7);

    const auto add = [](Vec3 at, MeshRef mesh, bool still) -> MeshRenderer& {
        Object& object = Object::Create("Thing");
        object.SetPosition(at);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.isStatic = still;
        return renderer;
    };
    // The floor has nothing below it to shadow.
    add({0, 0, 0}, MeshBuilder().Box({0, -0.1f, 0}, {60, 0.2f, 60}, Rgb(0xE8C99B), 0).Build(), true)
        .castsShadows = false;
    const MeshRef desk = MeshBuilder()
                             .Box({0, 0.75f, 0}, {1.8f, 0.1f, 0.9f}, Rgb(0xC98B5B), 0.04f)
                             .Cylinder({-0.8f, 0, -0.35f}, 0.05f, 0.7f, Rgb(0x6B5140))
                             .Cylinder({0.8f, 0, -0.35f}, 0.05f, 0.7f, Rgb(0x6B5140))
                             .Cylinder({-0.8f, 0, 0.35f}, 0.05f, 0.7f, Rgb(0x6B5140))
                             .Cylinder({0.8f, 0, 0.35f}, 0.05f, 0.7f, Rgb(0x6B5140))
                             .Box({0, 1.15f, 0.25f}, {0.9f, 0.55f, 0.06f}, Rgb(0x2E3440), 0.03f)
                             .Sphere({0.6f, 0.86f, -0.1f}, Vec3(0.08f), Rgb(0xF0605D))
                             .Build();
    const MeshRef person = MeshBuilder()
                               .Capsule({0, 0, 0}, 0.28f, 1.1f, Rgb(0x3E4C8F))
                               .Sphere({0, 1.35f, 0}, Vec3(0.32f), Rgb(0xF2C7A5), 20)
                               .Build();
    // Desks stand still in rows; people move about between them.
    for (int x = -6; x <= 6; x += 3) {
        for (int z = -6; z <= 6; z += 3) add({x, 0, z}, desk, true);
    }
    for (int i = 0; i < 16; ++i) add({-7.5f + i, 0, (i % 5) * 3 - 4.5f}, person, false);
    Object::Create("Steam").Add<ParticleEmitter>();
}

}  // namespace

int main(int argc, char** argv) {
    bool inWindow = false;
    std::string savePath;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--window") inWindow = true;
        if (option == "--save" && i + 1 < argc) savePath = argv[++i];
    }
    std::unique_ptr<DisplayWindow> window;
    std::unique_ptr<OffscreenContext> offscreen;
    if (inWindow) {
        window = std::make_unique<DisplayWindow>(540, 960);
    } else {
        offscreen = std::make_unique<OffscreenContext>(540, 960);
    }
    TestDevices devices;
    World world(devices, 1);
    WorldRenderer renderer;
    BuildScene();

    std::vector<double> times;
    for (int frame = 0; frame < 130; ++frame) {
        world.Step(1.0f / 60);
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw();
        glFinish();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        // The first frames upload meshes and compile shaders.
        if (frame >= 10) times.push_back(took.count());
    }
    if (!savePath.empty()) SavePng(WorldRenderer::ReadPixels(), savePath);
    std::sort(times.begin(), times.end());
    const WorldRenderer::Stats& stats = renderer.LastFrame();
    std::printf("triangles: %d in the picture, %d in the shadow map; draw calls %d, culled %d\n",
                stats.triangles, stats.shadowTriangles, stats.drawCalls, stats.culled);
    std::printf("median frame %.2f ms, fastest %.2f ms, slowest %.2f ms\n", times[times.size() / 2],
                times.front(), times.back());
}
