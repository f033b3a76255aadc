/*
 * Starts the game, owns what lives as long as it runs, and turns a failure into an exit status.
 * `main` routes the log to a file and catches what escapes from `Play`, which builds the devices,
 * the window and the world, loads the first scene and gives the frame loop its callbacks. Those
 * callbacks hold references to locals of `Play`, so the loop must run inside that same call.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <string_view>

#include "Content/Game.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiRenderer.h"
#include "Globals/SavedFrame.h"
#include "Platform/FatalError.h"
#include "Platform/Files.h"
#include "Platform/Linux/DesktopLog.h"
#include "Platform/Linux/FrameLoop.h"
#include "Platform/Linux/GameWindow.h"
#include "Platform/Linux/MixerAudio.h"
#include "Platform/Linux/RealDevices.h"

namespace {

void Play() {
    // Locals are destroyed in reverse order, so the world and the renderers go before the window
    // and the devices.
    RealDevices devices;
    GameWindow window(devices);
    World world(devices, std::random_device{}());
    RegisterGame();
    world.Scenes().Load("Boot");
    WorldRenderer worldRenderer;
    UiRenderer interfaceRenderer;
    // The start-up bench asks to hear when the office is first drawn.
    bool tellOfficeShown = std::getenv("GOLDMASTER_TELL_OFFICE_SHOWN") != nullptr;

    FrameLoop loop(
        window, devices,
        {.step = [&world](InputFrame frame,
                          float seconds) { PlaySavedFrame(world, std::move(frame), seconds); },
         .draw =
             [&] {
                 worldRenderer.Draw();
                 interfaceRenderer.Draw();
                 if (tellOfficeShown && world.Scenes().ActiveScene() == "Main Office") {
                     std::puts("office shown");
                     // Output to a pipe is held in a buffer, so without the flush a waiting reader
                     // would get the line late.
                     std::fflush(stdout);
                     tellOfficeShown = false;
                 }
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
    // Declared outside the `try`, so that the handler can still write to it after `Play` has
    // unwound.
    DesktopLog log;
    Log::SetSink([&log](Log::Level level, std::string_view line) { log.Write(Log::Marker(level), line); });
    int status = 0;
    try {
        log.Open(UserDataFolder() + "/goldmaster.log");
        Play();
    } catch (const std::exception& error) {
        // A `FatalError`, or a failure that no component could catch: one line, and the game ends.
        Log::Error(std::string("Gold Master cannot go on: ") + error.what());
        status = 1;
    }
    // The sink refers to the local `log`, so it is removed before `log` is destroyed.
    Log::SetSink(nullptr);
    return status;
}
