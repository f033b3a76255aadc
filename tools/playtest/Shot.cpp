// Saves one frame of the real game after it has played a while.

#include <cstdio>

#include "Commands.h"
#include "Content/Game.h"
#include "Engine/Scene/SceneManager.h"
#include "harness/Harness.h"
#include "harness/HarnessScreen.h"

// Reads the file name and options first, so a call without exactly one file throws before any
// harness exists, then loads the scene, plays it for the given seconds and saves the frame.
int Shot(const Arguments& arguments) {
    arguments.AllowOnly({"size", "seconds", "scene"});
    if (arguments.Plain().size() != 1) throw Arguments::BadArguments("shot takes one file");
    const std::string& file = arguments.Plain()[0];
    const std::string scene = arguments.Text("scene", "Boot");
    const float seconds = arguments.Real("seconds", 3);
    const auto [width, height] = arguments.ScreenSize("size", {540, 960});

    RegisterGame();
    Harness harness({.width = width, .height = height});
    // Built on the harness, so it is declared after it and destroyed before it; both last until
    // the function returns.
    HarnessScreen screen(harness, width, height);
    SceneManager::Current().Load(scene);
    harness.Play(seconds);
    harness.SaveFrame(file);
    std::printf("Saved %s after %g s of %s at %dx%d\n", file.c_str(), seconds, scene.c_str(), width, height);
    return 0;
}
