// Plays the real game through every room, person at work and window, saves a picture of each, checks each
// by rule, and lists what failed.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Commands.h"
#include "Content/Game.h"
#include "Content/Ui/Theme.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Canvas.h"
#include "Globals/AdsAgent.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Places.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/Kronos.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"
#include "harness/HarnessScreen.h"
#include "harness/Inspection.h"
#include "harness/Scenarios.h"

namespace {

using Status = WorkerController::WorkerStatus;

// The steps of play between pictures: coarser than a device's, since nothing is drawn between them.
constexpr float stepTime = 1.0f / 30;

// Where the player stands to see each furnished room whole.
constexpr Vec3 mainRoomSpot{2.5f, 0, 6.0f};
constexpr Vec3 toiletSpot{-9.4f, 0, 8.2f};
constexpr Vec3 repairSpot{-11.2f, 0, 4.6f};
constexpr Vec3 loungeSpot{-3.0f, 0, 13.6f};
constexpr Vec3 kitchenSpot{3.4f, 0, 15.6f};
constexpr Vec3 streetSpot{4.0f, 0, -2.0f};

// What the whole tour shares: where the pictures go, the screen, and what the checks found.
struct Trip {
    std::string folder;
    Language language;
    int width;
    int height;
    Inspection inspection{theme::minTouch};
    int pictures = 0;
    std::vector<std::string> missed;  // states the tour could not bring about in time
};

// A price sign's label that the main screen's buttons hide, which the player could not read.
void CheckSignLabels(Inspection& inspection, const std::string& picture) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    constexpr float slack = 4;  // layout units of overlap left to the camera's glide within a frame
    for (Canvas* canvas : Canvas::Roots(Canvas::Mode::World)) {
        const Object& label = canvas->Owner();
        if (!label.IsActive() || !label.Get<ClearOfScreenButtons>()) continue;
        const Rect shown = ClearOfScreenButtons::Shown(label, *camera).Grown(-slack);
        for (const Object* button : FindAllByTag(ClearOfScreenButtons::buttonTag)) {
            const Rect hidden = shown.Intersection(ClearOfScreenButtons::Covered(*button));
            if (!hidden.IsEmpty())
                inspection.Report(picture, fmt::format("A sign's label under a screen button: {} under {}",
                                                       label.Path(), button->Path()));
        }
    }
}

// One launch of the game over a save that a scenario wrote, drawn only for its pictures.
class Visit {
public:
    Visit(Trip& trip, const std::function<void()>& rows, bool houseAdverts = false) : trip(trip) {
        if (rows) Scenarios::WriteSave(save.Path(), rows);
        game = std::make_unique<Harness>(
            HarnessOptions{.width = trip.width,
                           .height = trip.height,
                           .frameTime = stepTime,
                           .saveFolder = save.Path(),
                           .logListener = [&trip](Log::Level level, std::string_view line) {
                               trip.inspection.Hear(level, line);
                           }});
        game->devices.language = trip.language;
        if (houseAdverts) game->devices.ads = nullptr;
        screen = std::make_unique<HarnessScreen>(*game, trip.width, trip.height);
        game->drawing = false;
        SceneManager::Current().Load("Boot");
    }
    ~Visit() {
        screen.reset();
        game.reset();
    }

    Harness& Game() { return *game; }

    // Plays until the office is open and the loading screen gone; a new save's first card may follow.
    void Open() {
        if (!Until([] { return InOffice() && !FindByName("LoadingScene"); }, 12))
            throw HarnessError("The office did not open");
        game->Play(0.5f);
    }
    static bool InOffice() {
        return SceneManager::Current().ActiveScene() == "Main Office" && FindFirst<PlayerController>();
    }

    // Checks the screen and saves it as DIR/NN-name.png.
    void Picture(const std::string& name) {
        game->Step(stepTime);
        const std::string file = fmt::format("{:02d}-{}", ++trip.pictures, name);
        trip.inspection.Look(file);
        CheckSignLabels(trip.inspection, file);
        game->SaveFrame(trip.folder + "/" + file + ".png");
    }

    // Taps what a player would tap, then lets its window open.
    void Press(const std::string& path, float seconds = 0.8f) {
        game->Tap(path);
        game->Play(seconds);
    }
    void Close(const std::string& window) { Press(window + "/Panel/CloseButton", 1.3f); }

    // Sets the player down at a spot, and lets the camera catch up.
    void StandAt(Vec3 at, float seconds = 1.5f) {
        FindByTag("Player")->SetPosition(at);
        game->Play(seconds);
    }

    // Stands just in front of someone on the move, twice, so that the camera has caught up when they are
    // shot.
    void Follow(Object& person) {
        const Ref<Object> followed(person);
        for (const float seconds : {1.2f, 0.3f}) {
            if (!followed || !followed->IsActive()) return;
            StandAt(followed->Position() + Vec3(0, 0, -1.5f), seconds);
        }
    }

    // Plays until `done` holds, for at most `seconds`; notes it when it never does.
    template <class Done>
    bool Until(Done done, float seconds, const std::string& what = {}) {
        for (float played = 0; played < seconds; played += stepTime) {
            if (done()) return true;
            game->Step(stepTime);
        }
        if (done()) return true;
        if (!what.empty()) trip.missed.push_back(what);
        return false;
    }

    // A walking person in that state, if any.
    static WorkerController* Walker(Status status) {
        for (WorkerController* person : FindAll<WorkerController>()) {
            if (person->workerStatus == status && !person->isCourier) return person;
        }
        return nullptr;
    }

private:
    Trip& trip;
    TemporaryFolder save;
    std::unique_ptr<Harness> game;
    std::unique_ptr<HarnessScreen> screen;
};

// A new studio: the loading screen, the tutorial's first card, the first desk and the bus that brings its
// worker, and every room still to buy.
void FirstStart(Trip& trip) {
    Visit visit(trip, nullptr);
    Harness& game = visit.Game();
    if (visit.Until([] { return FindByName("LoadingScene") != nullptr; }, 5, "the loading screen"))
        visit.Picture("loading-screen");
    visit.Open();
    const std::string ok = "TutorialCard/Panel/Body/OkButton";
    if (visit.Until([&] { return game.Visible(ok); }, 3, "the tutorial's first card")) {
        game.Play(0.8f);
        visit.Picture("main-tutorial-card");
        visit.Press(ok, 1.2f);
    }
    visit.Picture("main-start");
    Tutorial::ClearMarkers();
    visit.StandAt(mainRoomSpot);
    visit.Picture("room-main-start");
    // The first desk, bought by standing on its sign; the bus then brings its worker.
    auto& desk = FindByName("Desk1")->Require<PurchasePoint>();
    visit.StandAt(SignOf("Desk1") + Vec3(0, 0, -1.5f), 0.2f);
    // One payment covers it; the picture catches its coins in flight as the desk appears.
    FindByTag("Player")->SetPosition(FindByName("Desk1")->FindBelow("Sign")->Position());
    if (visit.Until([&] { return desk.isActive; }, 8, "the first desk bought")) {
        game.Play(0.1f);
        visit.Picture("desk-bought");
        // The tutorial's next card comes up at once; a player reads it and taps it away.
        if (visit.Until([&] { return game.Visible(ok); }, 3, "the tutorial's card on the bus"))
            visit.Press(ok, 1.2f);
        visit.StandAt(streetSpot, 0.2f);
        const auto* bus = FindFirst<BusController>();
        if (visit.Until([&] { return bus && bus->currentState == BusController::BusState::Waiting; }, 30,
                        "the bus at its stop")) {
            // On the pavement beside its door, as the new worker steps off.
            visit.StandAt(bus->Owner().FindBelow("ExitPoint")->Position() + Vec3(1.2f, 0, 0), 1.5f);
            visit.Picture("bus-new-worker");
        }
    }
    // Each site seen from beside its sign, where a player stops before buying it: nobody walks into a
    // site. Beside the two rooms off the west wall, the water cooler and the roll stand would hide the
    // player.
    struct Site {
        std::string room;
        std::string name;
        Vec3 beside{0, 0, -1.6f};
    };
    const std::vector<Site> sites = {{"Room1", "toilet", {1.2f, 0, -1.6f}},
                                     {"Room2", "repair", {1.2f, 0, -1.6f}},
                                     {"Room3", "lounge"},
                                     {"Room4", "wing"},
                                     {"Room5", "kitchen"}};
    for (const Site& site : sites) {
        visit.StandAt(SignOf(site.room) + site.beside);
        visit.Picture("room-" + site.name + "-unbought");
    }
}

// Everything bought and a game on the computers: the rooms, the people at work, the machines and the main
// screen with its bars, cards and badge; then the windows of the office.
void AtWork(Trip& trip) {
    Visit visit(trip, [] {
        Scenarios::EverythingBought();
        Scenarios::Money(25000);
        Scenarios::FreeCoinsReady();
        Scenarios::GameInDevelopment(0.4f);
        Scenarios::WorkerAsleep(1, 1);
        Scenarios::WorkerAsleep(2, 11);
        Scenarios::WorkerAtToilet(5);
        Scenarios::WorkerOnFire(6);
        Scenarios::StandEmpty(3);
        Scenarios::PrintOrder(6);
    });
    Harness& game = visit.Game();
    visit.Open();
    game.Play(1);
    visit.Picture("main-development-requests-badge");

    visit.StandAt(mainRoomSpot);
    visit.Picture("room-main-bought");
    // In front of the wing's front row, clear of every desk.
    visit.StandAt(SignOf("Desk4") + Vec3(0, 0, -1.0f));
    visit.Picture("worker-typing");
    // Between the signs of the back row, since the front row's desks stand just toward the street.
    visit.StandAt(SignOf("Desk1") + Vec3(1.4f, 0, 0));
    visit.Picture("worker-asleep-request");
    visit.StandAt(SignOf("Desk6") + Vec3(0, 0, -1.5f));
    visit.Picture("worker-on-fire");

    visit.StandAt(toiletSpot, 0.5f);
    if (visit.Until(
            [] { return Visit::Walker(Status::InsideCabin) || Visit::Walker(Status::WaitingForFreeCabin); },
            20, "a worker at the toilet"))
        visit.Picture("worker-at-toilet");
    visit.Picture("room-toilet-bought");
    visit.StandAt(repairSpot);
    visit.Picture("room-repair-bought");
    visit.StandAt(loungeSpot);
    visit.Picture("room-lounge-bought");
    // Between the signs of the wing's back row, as for the main room's.
    visit.StandAt(SignOf("Desk9") + Vec3(1.15f, 0, 0));
    visit.Picture("room-wing-bought");
    visit.StandAt(kitchenSpot);
    visit.Picture("room-kitchen-bought");

    // An empty stand asks for a delivery; the courier then brings it.
    visit.StandAt(game.Find("BeansStand/Pad")->Position(), 0.2f);
    if (visit.Until([&] { return game.Visible("DeliveryWindow/Panel"); }, 4, "the delivery window")) {
        game.Play(0.8f);
        visit.Picture("window-delivery");
        visit.Press("DeliveryWindow/Panel/Body/OrderButton", 2);
        visit.Picture("window-delivery-ordered");
        visit.Close("DeliveryWindow");
        const auto courier = [] {
            for (WorkerController* person : FindAll<WorkerController>())
                if (person->isCourier && person->workerStatus == Status::CourierDeliver) return person;
            return static_cast<WorkerController*>(nullptr);
        };
        if (visit.Until([&] { return courier() != nullptr; }, 45, "a courier on its way")) {
            game.Play(2);
            if (WorkerController* walking = courier()) visit.Follow(walking->Owner());
            visit.Picture("courier-at-work");
        }
    }

    // The burning computer, carried from its desk to the repair room.
    auto& hands = *FindFirst<PlayerController>();
    visit.StandAt(SignOf("Desk6"), 0.2f);
    if (visit.Until([&] { return hands.isPCBroken; }, 4, "the burning computer in the player's hands")) {
        visit.StandAt(SignOf("Desk6") + Vec3(0, 0, -1.5f), 0.6f);
        visit.Picture("player-carrying-fire");
        visit.StandAt(repairSpot, 2.5f);
        visit.Picture("room-repair-at-work");
        // Once mended it goes back to its desk, so that the hands are free for the rest of the tour.
        if (visit.Until([&] { return !hands.isPCBroken; }, 30, "the computer repaired")) {
            visit.StandAt(SignOf("Desk6"), 0.2f);
            visit.Until([&] { return !hands.pcInHands; }, 4, "the repaired computer back on its desk");
        }
    }

    // The street: the truck for the printed discs, and the helper bringing them.
    visit.StandAt(streetSpot);
    auto* truck = FindFirst<BankTruckController>();
    if (visit.Until(
            [&] { return truck && truck->currentState == BankTruckController::BankTruckState::Waiting; }, 40,
            "the bank truck at its bay"))
        visit.Picture("truck-at-bay");
    if (auto* helper = FindFirst<HelperController>()) {
        visit.Follow(helper->Owner());
        visit.Picture("helper-at-work");
    }

    visit.StandAt(mainRoomSpot, 0.5f);
    visit.Press("MainScreen/StaffButton");
    visit.Picture("window-staff");
    visit.Close("StaffUpgradeWindow");
    visit.Press("MainScreen/EquipmentButton");
    visit.Picture("window-equipment");
    visit.Close("EquipmentWindow");
    visit.Press("MainScreen/StoreButton");
    visit.Picture("window-store-free-coins");
    visit.Press("StoreWindow/Panel/Body/Claim/GetFreeButton", 1.5f);
    visit.Picture("window-store-waiting");
    visit.Close("StoreWindow");
    visit.Press("MainScreen/SettingsButton");
    visit.Picture("window-settings");
    visit.Press("SettingsWindow/Panel/Body/Rows/ResetButton");
    visit.Picture("window-settings-reset");
    visit.Close("SettingsWindow");
    G::O->popupGUI->RateGamePopup();
    game.Play(0.8f);
    visit.Picture("window-rate");
    visit.Press("RateWindow/Panel/Body/PrevButton", 0.4f);
    visit.Picture("window-rate-stars");
}

// Everything bought and no game to make: the workers go off to rest, and the main screen offers a new game.
void AtRest(Trip& trip) {
    Visit visit(trip, [] {
        Scenarios::EverythingBought();
        Scenarios::Money(3000);
    });
    Harness& game = visit.Game();
    visit.Open();
    visit.Picture("main-new-game");
    if (auto* walking = [&] {
            WorkerController* found = nullptr;
            visit.Until([&] { return (found = Visit::Walker(Status::GoToPointOfInterest)) != nullptr; }, 30,
                        "a worker walking to a leisure spot");
            return found;
        }()) {
        game.Play(0.6f);
        visit.Follow(walking->Owner());
        visit.Picture("worker-walking-to-leisure");
    }
    // Each spot once somebody rests there.
    std::vector<PointOfInterest*> spots = FindAll<PointOfInterest>();
    std::vector<bool> seen(spots.size(), false);
    const auto restingAt = [&](size_t spot) {
        for (WorkerController* person : FindAll<WorkerController>()) {
            if (person->workerStatus == Status::UsingPointOfInterest &&
                person->lastPointOfInterest.Get() == spots[spot])
                return true;
        }
        return false;
    };
    for (float played = 0; played < 60 && std::ranges::count(seen, false) > 0; played += 1) {
        for (size_t spot = 0; spot < spots.size(); ++spot) {
            if (seen[spot] || !restingAt(spot)) continue;
            seen[spot] = true;
            const Vec3 at = spots[spot]->Owner().Position();
            visit.StandAt({at.x + 1.3f, 0, at.z - 1.5f}, 0.4f);  // beside, not in front of them
            visit.Picture("worker-resting-" + spots[spot]->Owner().Name());
        }
        game.Play(1);
    }
    for (size_t spot = 0; spot < spots.size(); ++spot) {
        if (!seen[spot]) trip.missed.push_back("a worker resting at " + spots[spot]->Owner().Path());
    }
}

// A studio of the coder alone: the models that wait for an artist and for a 3D artist.
void WizardLocks(Trip& trip) {
    Visit visit(trip, [] {
        Scenarios::TutorialDone();
        Scenarios::DesksBought({1});
        Scenarios::Money(900);
    });
    visit.Open();
    visit.Press("StartGameButton", 1.1f);
    visit.Press("Computer", 1.1f);
    visit.Picture("wizard-model-locked");
}

// A studio of three workers: every screen of the new-game wizard, its locks and confirmations, and the game
// it makes on the main screen.
void Wizard(Trip& trip) {
    Visit visit(trip, [] {
        Scenarios::TutorialDone();
        Scenarios::DesksBought({1, 2, 3});
        Scenarios::Money(900);
    });
    Harness& game = visit.Game();
    visit.Open();
    visit.Press("StartGameButton", 1.1f);
    visit.Picture("wizard-platform");
    visit.Press("Computer", 1.1f);
    visit.Picture("wizard-model");
    visit.Press("Model1", 1.1f);
    visit.Picture("wizard-genre");
    visit.Press("Genre4", 0.6f);
    visit.Picture("wizard-genre-locked");
    visit.Press("LockedButton", 1.6f);
    visit.Press("Genre3", 0.6f);
    visit.Picture("wizard-genre-confirm");
    visit.Press("ConfirmButton", 1.6f);
    visit.Picture("wizard-theme");
    visit.Press("Theme12", 0.6f);
    visit.Picture("wizard-theme-confirm");
    visit.Press("ConfirmButton", 1.6f);
    visit.Press("Feature7", 0.3f);
    visit.Picture("wizard-features");
    visit.Press("NextButton", 1.1f);
    visit.Picture("wizard-summary");
    visit.Press("GameName", 0.2f);
    game.Type("Owl Be Back");
    game.Play(0.6f);
    visit.Picture("wizard-summary-named");
    visit.Press("CreateGameButton", 1.5f);
    visit.Picture("main-development-new");
    visit.Press("MainScreen/StaffButton");
    visit.Picture("window-staff-hire");
    visit.Press("Staff3/Description/HireButton", 1.2f);
    visit.Picture("window-staff-helper");
    visit.Close("StaffUpgradeWindow");
}

// A finished game and three published before it: every screen of publishing, the takings and the reviews.
void Release(Trip& trip) {
    Visit visit(trip, [] {
        Scenarios::TutorialDone();
        Scenarios::DesksBought({1, 2, 5, 7});
        Scenarios::PublishedGames(3);
        Scenarios::FinishedGame();
    });
    Harness& game = visit.Game();
    visit.Open();
    const std::string body = "PublishingWindow/Panel/Body/";
    if (!visit.Until([&] { return game.Visible("PublishingWindow/Panel"); }, 3, "the publishing window"))
        return;
    game.Play(0.5f);
    visit.Picture("publishing-features");
    visit.Press(body + "Features/ContinueButton", 0.5f);
    visit.Picture("publishing-polish");
    game.Play(5.8f);
    visit.Picture("publishing-bug-check");
    game.Play(3);
    visit.Picture("publishing-bug-result");
    visit.Press(body + "BugResult/ContinueButton", 0.5f);
    visit.Picture("publishing-reviews");
    visit.Press(body + "Reviews/ContinueButton", 0.5f);
    visit.Picture("publishing-press");
    visit.Press(body + "Press/ContinueButton", 0.5f);
    visit.Picture("publishing-summary");
    visit.Press(body + "Summary/ContinueButton", 1.5f);
    visit.Picture("main-finished-game");

    // The month runs out, and the calendar offers its report.
    Kronos& calendar = *G::O->Kronos;
    calendar.currentMonthProgress = static_cast<float>(calendar.monthDurationSecs) - 0.5f;
    game.Play(1.2f);
    visit.Picture("main-report-ready");
    visit.Press("MainScreen/Calendar/Button", 0.8f);
    visit.Picture("window-statistics");
    visit.Press("MonthlyStatsWindow/Panel/Body/OkButton", 1.3f);
    const auto games = G::O->Metrics->GetTableData<MetricsTypes::games>();
    G::O->popupGUI->MetacriticsPopup(games.front()->id);
    game.Play(0.8f);
    visit.Picture("window-reviews");
}

// The house adverts that stand in for a network's: the rewarded video from the store, the interstitial and
// the banner.
void Adverts(Trip& trip) {
    Visit visit(
        trip, [] { Scenarios::TutorialDone(); }, true);
    Harness& game = visit.Game();
    visit.Open();
    visit.Press("MainScreen/StoreButton");
    visit.Press("StoreWindow/Panel/Body/Claim/AdsButton", 1);
    visit.Picture("advert-video");
    game.Play(6);
    visit.Picture("advert-video-done");
    if (game.Visible("Panel/Continue")) visit.Press("Panel/Continue", 1);
    if (game.Visible("StoreWindow/Panel")) visit.Close("StoreWindow");
    G::O->AdsAgent->ShowInterstitial();
    game.Play(0.8f);
    visit.Picture("advert-interstitial");
    if (game.Visible("Panel/Close")) visit.Press("Panel/Close", 1);
    G::O->AdsAgent->ShowBannerBottom();
    game.Play(0.8f);
    visit.Picture("advert-banner");
}

}  // namespace

int Tour(const Arguments& arguments) {
    arguments.AllowOnly({"language", "size"});
    if (arguments.Plain().size() != 1) throw Arguments::BadArguments("tour takes one folder");
    const std::string languageName = arguments.Text("language", "English");
    if (languageName != "English" && languageName != "Russian")
        throw Arguments::BadArguments("--language is English or Russian");
    const auto [width, height] = arguments.ScreenSize("size", {540, 960});
    Trip trip{.folder = arguments.Plain()[0],
              .language = languageName == "Russian" ? Language::Russian : Language::English,
              .width = width,
              .height = height};
    std::filesystem::create_directories(trip.folder);

    RegisterGame();
    const std::vector<std::pair<std::string, void (*)(Trip&)>> visits = {
        {"first start", FirstStart}, {"studio at work", AtWork},      {"studio at rest", AtRest},
        {"new-game wizard", Wizard}, {"wizard's locks", WizardLocks}, {"release", Release},
        {"house adverts", Adverts}};
    for (const auto& [name, visit] : visits) {
        try {
            visit(trip);
        } catch (const std::exception& error) {
            // The rest of the tour goes on; this visit's failure is one of the faults.
            trip.inspection.KeepHeard(name);
            std::fprintf(stderr, "tour: the %s stopped: %s\n", name.c_str(), error.what());
            trip.inspection.Report(name, std::string("The tour stopped: ") + error.what());
        }
    }

    for (const std::string& what : trip.missed) std::printf("not reached: %s\n", what.c_str());
    const auto& faults = trip.inspection.Faults();
    for (const auto& fault : faults) std::printf("FAIL %s: %s\n", fault.picture.c_str(), fault.what.c_str());
    std::printf("Saved %d pictures to %s at %dx%d in %s; %zu failed checks\n", trip.pictures,
                trip.folder.c_str(), width, height, languageName.c_str(), faults.size());
    return faults.empty() ? 0 : 1;
}
