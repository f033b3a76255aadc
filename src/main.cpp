#include <cstdio>
#include <exception>
#include <random>

#include "Content/Game.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiRenderer.h"
#include "Platform/FatalError.h"
#include "Platform/Linux/FrameLoop.h"
#include "Platform/Linux/GameWindow.h"
#include "Platform/Linux/MixerAudio.h"
#include "Platform/Linux/RealDevices.h"

namespace {

void Play() {
    RealDevices devices;
    GameWindow window(devices);
    World world(devices, std::random_device{}());
    RegisterGame();
    world.Scenes().Load("Boot");
    WorldRenderer worldRenderer;
    UiRenderer interfaceRenderer;

    FrameLoop loop(
        window, devices,
        {.step =
             [&world](InputFrame frame, float seconds) {
                 Input::Current().Set(std::move(frame));
                 world.Step(seconds);
             },
         .draw =
             [&] {
                 worldRenderer.Draw();
                 interfaceRenderer.Draw();
             },
         .focus =
             [&world](bool focused) {
                 world.TellAll([focused](Component& component) { component.OnApplicationFocus(focused); });
             },
         .pause =
             [&world, &devices](bool paused) {
                 devices.Sounds().SetPaused(paused);
                 world.TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
             }});
    loop.Run();
}

}  // namespace

int main() {
    try {
        Play();
        return 0;
    } catch (const std::exception& error) {
        // A `FatalError`, or a failure that no component could catch: one line, and the game ends.
        std::fprintf(stderr, "Gold Master cannot go on: %s\n", error.what());
        return 1;
    }
}
