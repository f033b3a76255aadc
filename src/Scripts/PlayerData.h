#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Globals/AdsAgent.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/HTTPClient.h"
#include "Globals/Mega/MegaBehavior.h"

// The live record of the player: the balance, the items picked up, the server id and studio name, and the
// game in development. Every change goes to the progress database in the same call, so nothing is lost
// when the process ends. It also keeps the conversation with the game's web service and the reminders
// shown while the game is in the background. The main screen and the popup host exist only while the game
// scene is loaded, so each call to them tests for them first.
class PlayerData : public MegaBehavior {
public:
    int level = 1;
    int id = 0;       // at the web service; below 2: not registered yet
    int secLeft = 0;  // seconds to the free-coins reminder, from the last loss of focus
    int money = 0;    // coins; may be negative
    int pickedUpItems = 0;
    bool isPremium = false;  // nothing reads it
    std::string username;
    std::string studio_name;
    int adsRewardValue = 0;  // coins promised for the coin bag's video
    bool newGameAllowed = false;
    std::shared_ptr<MetricsTypes::games> currentGame;  // null while no game is in development

    // Reloads the record from the saved variables and finds the game in development.
    void UpdateVariables();
    // A run of the game: at start, and again after a progress reset.
    void GameStart();
    // Adds the `staff` rows of the player and the courier that the save lacks.
    void EnsureStaffRows();

    // The only way the balance changes during play. It stops at the limits of its integer.
    void changeBalance(int deltaValue);
    void itemPickup();
    void checkNewGameConditions();

    // Each raises one counter of the game in development, if there is one, and saves the row.
    void changeGameCodeValue(int deltaValue);
    void changeGameArtValue(int deltaValue);
    void changeGameCodeServerValue(int deltaValue);
    void changeGameArt3dValue(int deltaValue);
    void changeGameScriptValue(int deltaValue);
    void changeGameNotesValue(int deltaValue);
    void changeGameBugsValue(int deltaValue);
    // Opens publishing when every development target of the game is met.
    void CheckGameCompleted();

    // The coin bag's rewarded video, which pays `rewardAmount` when watched to its end.
    void InitiateAdsWithReward(int rewardAmount);
    void OnAsdShown(AdsAgent::AdsStatus adsStatus);

    // Registers the player, or reports the progress of a registered one.
    void getPlayerData();
    void netListener(const HTTPClient::ResponseData& response);

    // Schedules the free-coins reminder and the daily ones, as the game goes to the background.
    void createNotifications();
    // The saved time of the last free-coins claim, in Unix seconds; none, with an error in the log, when the
    // text is no whole number. The main screen's badge, the store and the reminders all read it so.
    static std::optional<int> FreeCoinsClaimTime();

    // A balance as the money labels write it: 1234567 as "1,234,567".
    static std::string MoneyText(int value);
    // Seconds as a duration, "[d.]hh:mm:ss".
    static std::string DurationText(int seconds);

private:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void RaiseCounter(int MetricsTypes::games::*column, int deltaValue, bool checkCompletion);
    void RedrawMainBar();
    void RefreshMoneyLabels();
    // The start-up check waits for the popup host, however long the game scene takes to load.
    Routine CheckGameCompletedAtLaunch();
    std::string PushText(const std::string& key);
    void StopListeningForAds();

    RoutineHandle launchCheck;
    int adsListener = 0;  // while a coin bag's video is awaited
};
