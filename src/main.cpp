#include <cstdio>
#include <exception>
#include <random>

#include "Engine/Scene/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Platform/FatalError.h"
#include "Platform/Linux/FrameLoop.h"
#include "Platform/Linux/GameWindow.h"
#include "Platform/Linux/MixerAudio.h"
#include "Platform/Linux/RealDevices.h"

namespace {

// Until the renderer draws the scenes, the window shows the sky of the office, #9FD8F5.
void DrawSky(GameWindow& window) { window.Clear(0x9F / 255.0f, 0xD8 / 255.0f, 0xF5 / 255.0f); }

void Play() {
    RealDevices devices;
    GameWindow window(devices);
    World world(devices, std::random_device{}());
    if (SceneRegistered("Boot")) world.Scenes().Load("Boot");

    FrameLoop loop(
        window, devices,
        {.step =
             [&world](InputFrame frame, float seconds) {
                 Input::Current().Set(std::move(frame));
                 world.Step(seconds);
             },
         .draw = [&window] { DrawSky(window); },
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
