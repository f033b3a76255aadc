/*
 * Mixes pranks into the steady player's career: each turn rolls a number that picks one prank or
 * the inherited turn. A prank that the harness refuses costs half a second and play goes on. The
 * rolls share one random generator, so an added or moved roll changes the rest of the play for the
 * same seed.
 */
#include "RecklessPlayer.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Milestones.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

// Play passes its limit less the time of earlier runs, since Turn compares it with this run's
// clock alone. With a limit of 1080 s and 1200 s already played it is -120, and this run makes no
// reset.
RecklessPlayer::RecklessPlayer(Harness& game, std::mt19937& chance, Milestones& milestones, double lastReset)
    : SteadyPlayer(game, chance, milestones), lastReset(lastReset) {}

// Out of 100 rolls, 8 walk, 8 tap, 3 waste items, 3 open videos and 1 resets; a reset rolled too
// late becomes a steady turn.
void RecklessPlayer::Turn() {
    const int roll = Roll(100);
    try {
        if (roll < 8)
            WalkAnywhere();
        else if (roll < 16)
            TapAnything();
        else if (roll < 19)
            WasteItems();
        else if (roll < 22)
            Videos();
        else if (roll < 23 && game.Played() < lastReset)
            ResetProgress();
        else
            SteadyPlayer::Turn();
    } catch (const LoggedError&) {
        // Handlers are tried in order, so this one must stand before the HarnessError one to get
        // such an error out of Turn.
        throw;
    } catch (const HarnessError&) {
        // A prank that a player's thumb could not make, such as a walk into a wall: the game goes on.
        game.Play(0.5f);
    }
}

std::string RecklessPlayer::GameName() {
    if (Roll(3) == 0) return SteadyPlayer::GameName();
    static const std::vector<std::string> names = {
        "",
        std::string(300, 'W'),
        "\xF0\x9F\x8E\xAE\xF0\x9F\x91\xBE Pixel \xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88",
        "<b>Bold</b> <sprite name=\"Icons/Coin\"> <color=red>",
        "Robert'); DROP TABLE games;--",
        "\"quoted\" 'single' \\ back",
        "Ёжик в тумане",
    };
    return names[static_cast<size_t>(Roll(static_cast<int>(names.size())))];
}

void RecklessPlayer::WalkAnywhere() {
    // Straight at a point anywhere on the lot, walls or not, for a few seconds.
    const Vec3 to{static_cast<float>(Roll(40)) - 20, 0, static_cast<float>(Roll(34)) - 10};
    // Roll(6) gives 0 to 5, hence 2 to 7 seconds.
    game.WalkAlong({to}, 0.5f, static_cast<float>(2 + Roll(6)));
}

void RecklessPlayer::TapAnything() {
    const Rect area = Screen::Current().Area();
    for (int taps = 1 + Roll(4); taps > 0; --taps) {
        const Vec2 at =
            area.At({static_cast<float>(Roll(1000)) / 1000, static_cast<float>(Roll(1000)) / 1000});
        game.TapAt(at);
        game.Play(static_cast<float>(Roll(10)) * 0.1f);
    }
}

void RecklessPlayer::WasteItems() {
    // A handful from some stand, straight into the trash can.
    const std::vector<DispenserController*> stands = FindAll<DispenserController>();
    TrashCanController* can = FindFirst<TrashCanController>();
    // Roll needs at least one stand to choose from: with none its range would be 0 to -1.
    if (stands.empty() || !can) return;
    DispenserController& stand = *stands[static_cast<size_t>(Roll(static_cast<int>(stands.size())))];
    GoInto(stand.Owner());
    game.Play(1.5f);
    GoInto(can->Owner());
    game.Play(2);
}

void RecklessPlayer::Videos() {
    // The free coins' video, watched to its end or closed at once.
    if (!game.Visible("StoreButton")) return;
    game.Tap("StoreButton");
    game.Play(1);
    Press("StoreWindow/Panel/Body/Claim/AdsButton", 2);
    game.Play(static_cast<float>(Roll(2) == 0 ? 1 : 40));
    for (const char* way : {"House Advert/Panel/Continue/Face", "House Advert/Panel/Close"}) {
        if (game.Visible(way)) {
            game.Tap(way);
            game.Play(1);
            break;
        }
    }
    Press("StoreWindow/Panel/CloseButton", 2);
}

void RecklessPlayer::ResetProgress() {
    if (!game.Visible("SettingsButton")) return;
    game.Tap("SettingsButton");
    game.Play(1);
    const std::string reset = "SettingsWindow/Panel/Body/Rows/ResetButton";
    // The same button is pressed twice, and only when both presses succeed does the reset count in
    // the milestones.
    if (!Press(reset, 2) || !Press(reset, 2)) return;
    milestones.Reset();
    for (float waited = 0; waited < 20 && SceneManager::Current().ActiveScene() != "Main Office";
         waited += 0.1f)
        game.Play(0.1f);
    game.Play(1.5f);
}
