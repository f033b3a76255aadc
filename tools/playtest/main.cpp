// Runs the real game on the harness from the command line, without a window.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Game.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/UiRenderer.h"
#include "Platform/OffscreenContext.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

namespace {

constexpr const char* usage =
    "Usage: playtest shot FILE [--size WxH] [--seconds S] [--scene NAME]\n"
    "  shot  plays S seconds (3) of the scene NAME (Boot) on a screen of W by H pixels (540x960)\n"
    "        and saves the last frame to FILE as a PNG\n";

struct Shot {
    std::string file;
    std::string scene = "Boot";
    int width = 540;
    int height = 960;
    float seconds = 3;
};

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null when the words are not a shot that can be taken.
std::optional<Shot> ReadShot(const std::vector<std::string_view>& words) {
    if (words.size() < 2 || words[1].starts_with("--")) return std::nullopt;
    Shot shot{.file = std::string(words[1])};
    for (size_t i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) return std::nullopt;
        const std::string_view option = words[i];
        const std::string_view value = words[i + 1];
        if (option == "--scene") {
            shot.scene = value;
        } else if (option == "--seconds") {
            const auto seconds = Parse<float>(value);
            if (!seconds || *seconds < 0) return std::nullopt;
            shot.seconds = *seconds;
        } else if (option == "--size") {
            const size_t cross = value.find('x');
            const auto width = Parse<int>(value.substr(0, cross));
            const auto height = cross == value.npos ? std::nullopt : Parse<int>(value.substr(cross + 1));
            if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
            shot.width = *width;
            shot.height = *height;
        } else {
            return std::nullopt;
        }
    }
    return shot;
}

int TakeShot(const Shot& shot) {
    RegisterGame();
    OffscreenContext context(shot.width, shot.height);
    Harness harness({.width = shot.width, .height = shot.height});
    WorldRenderer world;
    UiRenderer interface;
    harness.draw = [&] {
        world.Draw();
        interface.Draw();
    };
    harness.read = [&] { return world.ReadPixels(); };
    harness.drawing = true;
    SceneManager::Current().Load(shot.scene);
    harness.Play(shot.seconds);
    harness.SaveFrame(shot.file);
    std::printf("Saved %s after %g s of %s at %dx%d\n", shot.file.c_str(), shot.seconds, shot.scene.c_str(),
                shot.width, shot.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const std::optional<Shot> shot = !words.empty() && words[0] == "shot" ? ReadShot(words) : std::nullopt;
    if (!shot) {
        std::fputs(usage, stderr);
        return 2;
    }
    try {
        return TakeShot(*shot);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
}
