// Measures the fully bought office with a game in development, the helper at work and the player walking,
// and prints one `name value` line a figure: frame times without and with drawing, the slow frames while
// windows open and rooms are bought, the real program's start, memory, and the cost of a minimised game.
// The same figures follow for a save that holds a thousand published games.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "Content/Game.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SunLight.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiRenderer.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/SavedFrame.h"
#include "Places.h"
#include "Platform/Linux/FrameLoop.h"
#include "Platform/Linux/GameWindow.h"
#include "Platform/OffscreenContext.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"
#include "harness/HarnessScreen.h"
#include "harness/Scenarios.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The wall time of every frame of a harness, from one commit to the next, so drawing counts too.
class FrameTimes {
public:
    // `eachFrame` is called at every frame's end too.
    explicit FrameTimes(Harness& game, std::function<void()> eachFrame = {}) : game(game) {
        game.committed = [this, eachFrame = std::move(eachFrame)] {
            if (eachFrame) eachFrame();
            const Clock::time_point now = Clock::now();
            if (counting && started) samples.push_back(Milliseconds(now - last));
            last = now;
            started = true;
            ++frames;
        };
    }
    ~FrameTimes() { game.committed = nullptr; }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // Only the frames between these count.
    void Start() { counting = true; }
    void Stop() { counting = false; }
    long Frames() const { return frames; }
    // The share (0..1) of frames that are as fast as the answer or faster.
    double Percentile(double share) const {
        if (samples.empty()) return 0;
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
        return sorted[at];
    }

private:
    Harness& game;
    std::vector<double> samples;
    Clock::time_point last;
    bool started = false;
    bool counting = false;
    long frames = 0;
};

// A round of the main room: along the front, up the aisle between the first two columns of desks, and back
// between the two rows.
const Vec3 roundStart{3.6f, 0, 6.85f};
const std::vector<Vec3> round = {{3.6f, 0, 2.2f}, {-2.2f, 0, 2.2f}, {-2.2f, 0, 6.85f}, roundStart};

// Walks rounds for `seconds` of game time.
void Stroll(Harness& game, float seconds) {
    const double end = game.devices.clock + seconds;
    for (size_t leg = 0; game.devices.clock < end; ++leg) {
        const Vec3 to = round[leg % round.size()];
        try {
            game.WalkAlong({to}, 0.3f, 8);
        } catch (const HarnessError& error) {
            if (std::string(error.what()).starts_with("Unexpected error")) throw;
            // A worker or a courier in the way: the round goes on from the corner.
            FindByTag("Player")->SetPosition(to);
        }
    }
}

// Taps a button and gives its window time to open or close; a button that is not there is passed by.
void Press(Harness& game, const std::string& path, float wait) {
    CloseCards(game);
    if (!game.Visible(path)) return;
    game.Tap(path);
    game.Play(wait);
}

// Opens and closes the studio's windows, then buys every room by standing on its sign, in the order the
// rooms can be bought (the kitchen's sign stands in the lounge), with a stroll after each.
void BuyRoomsAndBrowse(Harness& game) {
    const std::vector<std::pair<std::string, std::string>> windows = {
        {"MainScreen/SettingsButton", "SettingsWindow/Panel/CloseButton"},
        {"MainScreen/StaffButton", "StaffUpgradeWindow/Panel/CloseButton"},
        {"MainScreen/EquipmentButton", "EquipmentWindow/Panel/CloseButton"},
        {"MainScreen/StoreButton", "StoreWindow/Panel/CloseButton"},
    };
    for (const int room : {1, 2, 3, 5, 4}) {
        for (const auto& [open, close] : windows) {
            Press(game, open, 0.6f);
            Press(game, close, 0.8f);
        }
        const std::string name = "Room" + std::to_string(room);
        auto* point = FindByName(name)->Get<PurchasePoint>();
        FindByTag("Player")->SetPosition(SignOf(name));
        for (float waited = 0; waited < 20 && point && !point->isActive; waited += 0.1f) game.Play(0.1f);
        if (point && !point->isActive) std::fprintf(stderr, "bench: %s was not bought\n", name.c_str());
        game.Play(2);
        CloseCards(game);
        FindByTag("Player")->SetPosition(roundStart);
        Stroll(game, 3);
    }
}

// A run of the game over the save, with or without drawing; the office is open when it is made.
class Run {
public:
    Run(const std::string& folder, bool drawn) : game(HarnessOptions{.saveFolder = folder}) {
        if (drawn) screen = std::make_unique<HarnessScreen>(game, 540, 960);
        Scenarios::OpenOffice(game);
        // Past the loading screen's fade and the first arrivals.
        game.Play(2);
    }
    Harness game;
    std::unique_ptr<HarnessScreen> screen;
};

// Every desk of the office, the wing's among them, with its worker hired.
std::vector<int> AllDesks() {
    std::vector<int> desks;
    for (int place = 1; place <= 14; ++place) {
        if (place != 8) desks.push_back(place);  // 8 is the lounge's sign, which comes with the rooms
    }
    return desks;
}

// A game in development that no run of the bench finishes, so that no publishing window cuts in.
void LongGameInDevelopment() {
    auto game = Scenarios::GameInDevelopment(0);
    game->code_target = game->art_target = game->script_target = 100'000;
    game->code_server_target = game->art_3d_target = 100'000;
    G::O->Metrics->UpdateRowData(game);
}

// The everything-bought save, with the player rich enough to buy again, in `folder`; without the rooms,
// for a run that buys them.
void PrepareOffice(const std::string& folder, bool withRooms) {
    Scenarios::WriteSave(folder, [withRooms] {
        if (withRooms) {
            Scenarios::EverythingBought();
        } else {
            Scenarios::TutorialDone();
            Scenarios::DesksBought(AllDesks());
            Scenarios::HelperHired();
        }
        Scenarios::Money(1'000'000);
        LongGameInDevelopment();
    });
}

void AddPublishedGames(const std::string& folder, int count) {
    Scenarios::WriteSave(folder, [count] { Scenarios::PublishedGames(count); });
}

double LogicMs(const std::string& folder, float seconds) {
    Run run(folder, false);
    FrameTimes times(run.game);
    times.Start();
    Stroll(run.game, seconds);
    return times.Percentile(0.5);
}

// The processor time that this program has taken so far, on all its threads, in milliseconds.
double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct DrawnFrames {
    double medianMs;
    double cpuMs;  // the processor time of an average frame, on all threads: a busy machine inflates it less
    double mergedChunks;  // still meshes merged anew in an average frame, which should be none
    double stillShadows;  // share of the frames that drew the still casters' shadows anew
    WorldRenderer::Stats last;
};

DrawnFrames FrameMs(const std::string& folder, float seconds) {
    Run run(folder, true);
    long merged = 0;
    long stillShadows = 0;
    FrameTimes times(run.game, [&] {
        merged += run.screen->World().LastFrame().chunksMerged;
        stillShadows += run.screen->World().LastFrame().stillShadows;
    });
    times.Start();
    const double cpuBefore = CpuMs();
    const long framesBefore = times.Frames();
    merged = 0;
    stillShadows = 0;
    Stroll(run.game, seconds);
    const auto frames = static_cast<double>(times.Frames() - framesBefore);
    return {times.Percentile(0.5), (CpuMs() - cpuBefore) / frames, static_cast<double>(merged) / frames,
            static_cast<double>(stillShadows) / frames, run.screen->World().LastFrame()};
}

double SlowFrameMs(const std::string& folder) {
    Run run(folder, true);
    FrameTimes times(run.game);
    times.Start();
    BuyRoomsAndBrowse(run.game);
    return times.Percentile(0.99);
}

// The yardstick of the drawn frames: a bare scene of about 30,000 triangles, a floor and a field of balls in
// the sun, drawn by the same renderer on a screen of the same size; the median of `frames` frames.
double BareFrameMs(int frames) {
    OffscreenContext context(540, 960);
    TestDevices devices;
    World world(devices, 1);
    WorldRenderer renderer;
    Object& camera = Object::Create("Camera");
    camera.SetPosition(Vec3(0, 14, -12));
    camera.LookAt(Vec3(0));
    camera.Add<Camera>();
    Object::Create("Sun").Add<SunLight>();
    Object::Create("Floor").Add<MeshRenderer>().mesh =
        MeshBuilder().Box({0, -0.1f, 0}, {30, 0.2f, 30}, Rgb(0xE8C99B), 0).Build();
    const MeshRef ball = MeshBuilder().Sphere({0, 0.5f, 0}, Vec3(0.4f), Rgb(0xF0605D), 16).Build();
    const size_t ballTriangles = ball->indices.size() / 3;
    for (size_t i = 0; i * ballTriangles < 30'000; ++i) {
        Object& object = Object::Create("Ball");
        const size_t column = i % 12;
        const size_t row = i / 12;
        object.SetPosition(Vec3(static_cast<float>(column) - 5.5f, 0, static_cast<float>(row) * 0.9f - 6));
        object.Add<MeshRenderer>().mesh = ball;
    }
    std::vector<double> taken;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        world.Step(1.0f / 60);
        renderer.Draw();
        glFinish();
        taken.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(taken.begin(), taken.end());
    return taken[taken.size() / 2];
}

// Resident memory now, in megabytes.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Plays `hours` of game time with frame times varied as a device's are, and a stroll now and then; the
// memory held after the first hour and at the end.
std::pair<double, double> MemoryOverHours(const std::string& folder, float hours) {
    Run run(folder, false);
    std::mt19937 chance(7);
    std::uniform_real_distribution<float> frameTime(1.0f / 120, FrameLoop::longestFrame);
    const double start = run.game.devices.clock;
    const auto playUntil = [&](double hour) {
        while (run.game.devices.clock - start < hour * 3600) {
            run.game.Play(20, frameTime(chance));
            Stroll(run.game, 5);
        }
    };
    playUntil(std::min(1.0f, hours / 10));
    const double first = ResidentMb();
    playUntil(hours);
    return {first, ResidentMb()};
}

// The real program, beside this one, started over the save in `home` until it shows the office.
double StartMs(const std::string& home) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "goldmaster");
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The game's own log would only crowd the figures that the bench prints.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> settings = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                         "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                         "GOLDMASTER_TELL_OFFICE_SHOWN=1"};
    for (char** at = environ; *at; ++at) {
        const std::string setting = *at;
        if (!setting.starts_with("HOME=") && !setting.starts_with("XDG_DATA_HOME=") &&
            !setting.starts_with("SDL_") && !setting.starts_with("DISPLAY="))
            settings.push_back(setting);
    }
    std::vector<char*> environment;
    environment.reserve(settings.size());
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::string name = "goldmaster";
    char* arguments[] = {name.data(), nullptr};

    const Clock::time_point launched = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed) throw std::runtime_error("cannot start " + program);
    std::string heard;
    char buffer[256];
    for (ssize_t got; heard.find("office shown") == std::string::npos &&
                      (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, static_cast<size_t>(got));
    const double taken = Milliseconds(Clock::now() - launched);
    close(pipeEnds[0]);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (heard.find("office shown") == std::string::npos)
        throw std::runtime_error("the game never showed the office");
    return taken;
}

double MedianStartMs(const std::string& home, int times) {
    std::vector<double> taken;
    taken.reserve(times);
    for (int i = 0; i < times; ++i) taken.push_back(StartMs(home));
    std::sort(taken.begin(), taken.end());
    return taken[taken.size() / 2];
}

// The share of one core that the game takes over a few seconds while its window is minimised, in percent.
double MinimisedCpuPercent(const std::string& folder, float seconds) {
    TestDevices devices;
    devices.persistentFolder = folder;
    GameWindow window(devices, "offscreen");
    World world(devices, 1);
    world.Scenes().Load("Boot");
    WorldRenderer worldRenderer;
    UiRenderer interfaceRenderer;
    FrameLoop loop(
        window, devices,
        {.step = [&world](InputFrame frame, float step) { PlaySavedFrame(world, std::move(frame), step); },
         .draw =
             [&] {
                 worldRenderer.Draw();
                 interfaceRenderer.Draw();
             }});
    const auto turnFor = [&loop](float wall) {
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(wall));
        while (Clock::now() < end) loop.Turn();
    };
    turnFor(3);
    SDL_Event minimise{};
    minimise.type = SDL_WINDOWEVENT;
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimise);
    turnFor(0.5f);
    const auto cpuSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpuSeconds();
    const Clock::time_point from = Clock::now();
    turnFor(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - from).count();
    return 100 * (cpuSeconds() - before) / wall;
}

void Print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

}  // namespace

int Bench(const Arguments& arguments) {
    arguments.AllowOnly({"seconds", "hours", "starts"});
    if (!arguments.Plain().empty()) throw Arguments::BadArguments("bench takes no file");
    const float seconds = arguments.Real("seconds", 20, 0.5f);
    const float hours = arguments.Real("hours", 10, 0.001f);
    const int starts = arguments.Whole("starts", 5, 1);

    RegisterGame();
    TemporaryFolder home;
    // Where the real program looks for its save, so that it starts over the same one.
    const std::string save = home.Path() + "/data/goldmaster";
    std::filesystem::create_directories(save);
    PrepareOffice(save, true);
    TemporaryFolder roomless;
    PrepareOffice(roomless.Path(), false);

    Print("bare_frame_ms", BareFrameMs(static_cast<int>(seconds * 60)));
    Print("logic_ms", LogicMs(save, seconds));
    const DrawnFrames drawn = FrameMs(save, seconds);
    Print("frame_ms", drawn.medianMs);
    Print("frame_cpu_ms", drawn.cpuMs);
    Print("merged_chunks_per_frame", drawn.mergedChunks);
    Print("still_shadows_per_frame", drawn.stillShadows);
    Print("triangles", drawn.last.triangles);
    Print("shadow_triangles", drawn.last.shadowTriangles);
    Print("draw_calls", drawn.last.drawCalls);
    Print("frame_p99_ms", SlowFrameMs(roomless.Path()));
    Print("start_ms", MedianStartMs(home.Path(), starts));
    Print("peak_mb", PeakMb());
    const auto [firstHour, lastHour] = MemoryOverHours(save, hours);
    Print("growth_mb", lastHour - firstHour);
    Print("minimised_cpu_percent", MinimisedCpuPercent(save, std::min(seconds, 5.0f)));

    AddPublishedGames(save, 1000);
    AddPublishedGames(roomless.Path(), 1000);
    Print("logic_ms_1000_games", LogicMs(save, seconds));
    Print("frame_ms_1000_games", FrameMs(save, seconds).medianMs);
    Print("frame_p99_ms_1000_games", SlowFrameMs(roomless.Path()));
    Print("start_ms_1000_games", MedianStartMs(home.Path(), starts));
    return 0;
}
