/*
 * Checks when the completion sound plays: at the change that meets the last target, or at an
 * explicit check for a game already complete at launch.
 */
#include "Scripts/PlayerFixture.h"

namespace {

TEST_F(PlayerTest, TheLastTickThatMeetsEveryTargetCompletesTheGame) {
    Launch([] {
        auto game = AddGame(1, 2);
        // No 3D art and no server code for this game.
        game->art_3d_target = game->code_server_target = 0;
        // The row was changed after AddGame had stored it, so it is written again before the
        // player record loads.
        G::O->Metrics->UpdateRowData(game);
    });
    PlayerData& player = Player();
    for (auto raise : {&PlayerData::changeGameCodeValue, &PlayerData::changeGameArtValue,
                       &PlayerData::changeGameScriptValue}) {
        (player.*raise)(2);
    }
    // Code, art and script are met by now, and after five bug fixes one note is still lacking, so
    // no sound may play yet.
    player.changeGameNotesValue(1);
    player.changeGameBugsValue(5);
    EXPECT_EQ(devices.sounds.TimesPlayed("DevelopmentIsComplete"), 0);
    player.changeGameNotesValue(1);
    EXPECT_EQ(devices.sounds.TimesPlayed("DevelopmentIsComplete"), 1);
    EXPECT_EQ(player.currentGame->status, 1) << "publishing alone marks it published";
}

TEST_F(PlayerTest, AGameCompleteAtLaunchWaitsForThePopupHost) {
    Launch([] { AddGame(1, 0); });
    // The office has no popup host here, however long it takes.
    Play(100);
    EXPECT_EQ(devices.sounds.TimesPlayed("DevelopmentIsComplete"), 0);
    Player().CheckGameCompleted();
    EXPECT_EQ(devices.sounds.TimesPlayed("DevelopmentIsComplete"), 1);
}

}  // namespace
