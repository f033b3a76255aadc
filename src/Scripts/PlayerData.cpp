/*
 * Holds the player's money, counters and current game in memory, writes changes through to the
 * metrics tables and redraws the main bar. At the start, missing staff rows are added and the
 * saved values loaded before the service is contacted, because the saved id decides what is sent.
 * Progress on a game goes through RaiseCounter to the completion check, which opens the publishing
 * window. Rewards from videos and deliveries from the service are both paid through changeBalance.
 * Reminders are scheduled when the game loses focus and cancelled when it regains it.
 */
#include "Scripts/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/Variables.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Platform/Devices.h"
#include "Platform/Notifications.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/PopupGUI.h"

namespace {

using MetricsTypes::games;

// Kept in 64 bits so that a sum can be compared with the limits before it is narrowed.
constexpr int64_t intMin = std::numeric_limits<int>::min();
constexpr int64_t intMax = std::numeric_limits<int>::max();
constexpr int freeCoinsCooldown = 3600;  // seconds after a claim until the store hands out coins again
constexpr int day = 86400;               // seconds
constexpr int dailyReminders = 8;

// Stops at the limit instead of wrapping: 2147483647 plus 1 stays 2147483647.
int Clamped(int64_t value) { return static_cast<int>(std::clamp(value, intMin, intMax)); }

// A saved number as the record holds it: truncated toward zero.
int Truncated(double number) {
    // A NaN would pass through the clamp below, and casting it to an integer is undefined.
    if (std::isnan(number)) return 0;
    // 9e18 lies just inside the 64-bit range of about 9.22e18, so even an infinity can be cast;
    // Clamped then brings it into the range of an int. A saved -3.7 becomes -3.
    return Clamped(static_cast<int64_t>(std::clamp(std::trunc(number), -9e18, 9e18)));
}

int Now() { return static_cast<int32_t>(World::Current().devices.unixTime()); }

DataManager& Metrics() { return *G::O->Metrics; }

int SavedNumber(const std::string& name) { return Truncated(Metrics().GetVariable(name).number); }

// A whole decimal number in the range of an int, such as "-40" or "500"; nothing else.
bool ReadWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing must use up the whole text: "12a" stops after the 12 and fails. The output may
    // already hold 12 by then, so callers may use it only when this returns true.
    return error == std::errc() && stop == end && !text.empty();
}

const char* PlatformLabel(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::IOS: return "iOS";
        case RuntimePlatform::Android: return "Android";
        default: return "Desktop";
    }
}

}  // namespace

void PlayerData::OnStart() {
    EnsureStaffRows();
    GameStart();
}

void PlayerData::EnsureStaffRows() {
    std::set<int> kinds;
    // The kinds present are gathered first, so that existing rows keep their levels and only a
    // missing kind is added.
    for (const auto& row : Metrics().GetTableData<MetricsTypes::staff>()) kinds.insert(row->staff_type);
    // The player's own stats and the courier's, each at level 1.
    for (const int kind : {1, 2}) {
        if (kinds.contains(kind)) continue;
        auto row = std::make_shared<MetricsTypes::staff>();
        row->staff_type = kind;
        row->capacity_level = 1;
        row->speed_level = 1;
        row->waiting_time_level = 1;
        Metrics().AddRowData(row);
    }
}

void PlayerData::GameStart() {
    // The free coins' cooldown starts at the first launch.
    if (Metrics().GetVariable("free_coins_time").text == "0") {
        // Only the exact text "0" counts as not yet started, so later launches leave a running
        // cooldown alone.
        Metrics().SetVariable("free_coins_time", std::to_string(Now()));
    }
    // Must come before getPlayerData, which chooses between registering and reporting by the id
    // loaded here.
    UpdateVariables();
    if (Notifications* reminders = World::Current().devices.notifications) reminders->Initialize();
    // A repeated start replaces the check that may still be waiting, so two of them cannot both
    // announce the same game.
    launchCheck.Stop();
    launchCheck = Run(CheckGameCompletedAtLaunch());
    getPlayerData();
}

void PlayerData::UpdateVariables() {
    id = SavedNumber("id");
    level = SavedNumber("level");
    money = SavedNumber("money");
    pickedUpItems = SavedNumber("picked_up_items");
    username = Metrics().GetVariable("username").text;
    studio_name = Metrics().GetVariable("studio_name").text;
    RedrawMainBar();
    // Cleared first, so that without a row of status 1 there is no current game instead of the
    // former one. If several rows have that status, the last one stands.
    currentGame = nullptr;
    for (const auto& row : Metrics().GetTableData<games>()) {
        if (row->status == 1) currentGame = row;
    }
}

void PlayerData::changeBalance(int deltaValue) {
    // Added in 64 bits, so a large reward stops at the limit of an int instead of turning into a
    // debt. Zero is no lower limit: 100 coins and a change of -300 give -200.
    money = Clamped(static_cast<int64_t>(money) + deltaValue);
    Metrics().SetVariable("money", money);
    RedrawMainBar();
    RefreshMoneyLabels();
}

void PlayerData::RefreshMoneyLabels() {
    const std::string text = MoneyText(money);
    // The labels are looked up on each call, so those created since the last change are included.
    // A tagged object without a Text is passed over.
    for (Object* label : FindAllByTag("MoneyBarText")) {
        if (Text* shown = label->Get<Text>()) shown->text = text;
    }
}

void PlayerData::itemPickup() {
    pickedUpItems = Clamped(static_cast<int64_t>(pickedUpItems) + 1);
    Metrics().SetVariable("picked_up_items", pickedUpItems);
    // Without Variables the interval is 0, which means no interstitials and also keeps the
    // remainder below from dividing by zero. An interval of 50 shows one at 50, 100 and 150 items.
    const int every = G::O->Variables ? G::O->Variables->pickedUpItemsUntilInterstitial : 0;
    if (pickedUpItems > 0 && every != 0 && pickedUpItems % every == 0 && G::O->AdsAgent) {
        G::O->AdsAgent->ShowInterstitial();
    }
}

void PlayerData::checkNewGameConditions() {
    // Starts as allowed, and the conditions can only withdraw it, so their order does not matter.
    newGameAllowed = true;
    if (Metrics().GetTableData<MetricsTypes::workers>().empty()) newGameAllowed = false;
    const auto waiting =
        Metrics().FindAll<MetricsTypes::game_cds>([](const auto& order) { return order.copies_amount > 0; });
    // Two print orders still waiting for copies allow a new game; three do not.
    if (waiting.size() >= 3) newGameAllowed = false;
    RedrawMainBar();
}

void PlayerData::changeGameCodeValue(int deltaValue) { RaiseCounter(&games::code_current, deltaValue, true); }
void PlayerData::changeGameArtValue(int deltaValue) { RaiseCounter(&games::art_current, deltaValue, true); }
void PlayerData::changeGameCodeServerValue(int deltaValue) {
    RaiseCounter(&games::code_server_current, deltaValue, true);
}
void PlayerData::changeGameArt3dValue(int deltaValue) {
    RaiseCounter(&games::art_3d_current, deltaValue, true);
}
void PlayerData::changeGameScriptValue(int deltaValue) {
    RaiseCounter(&games::script_current, deltaValue, true);
}
void PlayerData::changeGameNotesValue(int deltaValue) {
    RaiseCounter(&games::notes_current, deltaValue, true);
}
// Fixed bugs are no condition of completion.
void PlayerData::changeGameBugsValue(int deltaValue) { RaiseCounter(&games::bugs_fixed, deltaValue, false); }

// The one path for all seven counters: the member pointer names the column, so &games::art_current
// adds to the art points of the current game. Without a current game the points are dropped.
void PlayerData::RaiseCounter(int games::*column, int deltaValue, bool checkCompletion) {
    if (!currentGame) return;
    (*currentGame).*column += deltaValue;
    // Saved before the completion check, so the publishing window opens on a game whose row is up
    // to date.
    Metrics().UpdateRowData(currentGame);
    RedrawMainBar();
    if (checkCompletion) CheckGameCompleted();
}

void PlayerData::CheckGameCompleted() {
    const games* game = currentGame.get();
    // Nothing here changes the status, so while it stays 1 a further rise of a counter announces
    // the finished game again.
    if (!game || game->status != 1) return;
    // All six targets must be reached together; a target of 0 is met from the start, since 0 >= 0.
    const bool met = game->code_server_current >= game->code_server_target &&
                     game->art_3d_current >= game->art_3d_target &&
                     game->script_current >= game->script_target && game->code_current >= game->code_target &&
                     game->notes_current >= game->notes_target && game->art_current >= game->art_target;
    if (!met) return;
    if (G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("DevelopmentIsComplete");
    if (G::O->popupGUI) G::O->popupGUI->publicationPopup(game->id);
}

Routine PlayerData::CheckGameCompletedAtLaunch() {
    // Checking at once would not do: as long as popupGUI is missing, CheckGameCompleted can open
    // no window.
    co_await Seconds(1);
    // A game whose targets were met in an earlier run gets its publishing window once the office is there.
    while (!G::O->popupGUI) co_await NextFrame();
    CheckGameCompleted();
}

void PlayerData::InitiateAdsWithReward(int rewardAmount) {
    // Stored before the branch because a video already playing pays this amount too: a request for
    // 100 followed by one for 250 during the same video pays 250 once.
    adsRewardValue = rewardAmount;
    AdsAgent& agent = *G::O->AdsAgent;
    // A bag's video is playing already: the agent refuses a second one, and the one playing pays the
    // amount asked for last, so the listener waiting for it stays.
    if (adsListener != 0) {
        agent.ShowRewardedVideo();
        return;
    }
    // Listening begins before the video is requested, so a status raised during that call is not
    // missed.
    adsListener = agent.OnAdsEvent.Listen(*this, &PlayerData::OnAsdShown);
    // No status will come for a video that did not start.
    if (!agent.ShowRewardedVideo()) StopListeningForAds();
}

void PlayerData::OnAsdShown(AdsAgent::AdsStatus adsStatus) {
    // Whatever the status, it answers this request alone.
    StopListeningForAds();
    // Any status other than a finished video ends the request without payment.
    if (adsStatus == AdsAgent::AdsStatus::RewardVideoFinished)
        G::O->PlayerData->changeBalance(adsRewardValue);
}

void PlayerData::StopListeningForAds() {
    G::O->AdsAgent->OnAdsEvent.Remove(adsListener);
    // Zero means that no request is waiting; InitiateAdsWithReward tests for it before it adds a
    // listener.
    adsListener = 0;
}

void PlayerData::getPlayerData() {
    if (!G::O->HTTPClient) return;
    const Devices& devices = World::Current().devices;
    HTTPClient::RequestData fields;
    // Ids 0 and 1 send a registration with no more than the version; from 2 on the full report
    // goes out.
    if (id < 2) {
        fields.Add("action", "registerUser");
        fields.Add("version", devices.version);
    } else {
        fields.Add("action", "getUserData");
        fields.Add("id", std::to_string(id));
        fields.Add("money", std::to_string(money));
        fields.Add("tutorial_step", std::to_string(SavedNumber("tutorial_step")));
        // This spelling is also the key of the saved variable, so correcting it in the lookup
        // alone would read a different variable.
        fields.Add("sotry_stage", std::to_string(SavedNumber("sotry_stage")));
        fields.Add("studio_name", Metrics().GetVariable("studio_name").text);
        fields.Add("game_version", G::O->Settings ? G::O->Settings->appVersion : std::string());
        fields.Add("games", std::to_string(Metrics().GetTableData<games>().size()));
        // The localisation manager chose it as it was created, before any start.
        fields.Add("lang", LanguageName(G::O->L10n->lang()));
        fields.Add("platform", PlatformLabel(devices.platform));
        fields.Add("version", devices.version);
    }
    G::O->HTTPClient->SendRequest(
        "gateway", fields, [this, self = Ref<PlayerData>(*this)](const HTTPClient::ResponseData& reply) {
            // The reply may come after this object has gone; the captured Ref then tests false and
            // the reply is dropped.
            if (self) netListener(reply);
        });
}

void PlayerData::netListener(const HTTPClient::ResponseData& response) {
    Log::Info("jsonData: " + response.data.value_or(""));
    // A failed, missing or empty answer ends here, before anything is parsed or changed.
    if (!response.data || response.status != HTTPClient::RequestStatus::OK || response.data->empty()) return;
    const Json reply = Json::Parse(*response.data);

    // A delivery is optional and is handled before the action, so a reply can bring coins and a
    // registration together.
    const Json delivery = reply["delivery"];
    if (delivery.IsNull()) {
        Log::Info("DELIVERY NOT FOUND");
    } else {
        Log::Info("DELIVERY FOUND");
        const Json amount = delivery["money"];
        int coins = 0;
        if (amount.IsNull() || !ReadWhole(amount.AsText(), coins)) {
            // Nothing of this reply is acted on then, the registration included.
            Log::Error("The delivery carries no whole number of coins: " + delivery.ToString());
            return;
        }
        // The amount may be negative: "-40" takes 40 coins away.
        changeBalance(coins);
    }

    if (reply["action"].AsText() != "registerUser") return;
    int newID = 0;
    if (!ReadWhole(reply["id"].AsText(), newID) || newID <= 0) return;
    // Compared before id is overwritten. Starting from 0, a reply with 57 is saved and sends one
    // report; a second registration reply with 57 is saved again but sends nothing, which ends the
    // exchange.
    const bool changed = newID != id;
    id = newID;
    Metrics().SetVariable("id", id);
    Metrics().SetVariable("registered", static_cast<int64_t>(Now()));
    // The report follows a new id only. An id below 2 still reads as unregistered, so asking again would
    // register again; and a service that answers the report as a registration would be asked without end.
    if (changed && id >= 2) getPlayerData();
}

void PlayerData::OnApplicationFocus(bool focused) {
    Notifications* reminders = World::Current().devices.notifications;
    if (focused) {
        if (reminders) reminders->CancelAll();
    } else {
        // Scheduled at the moment of leaving, so the delays count from the time the player goes
        // away.
        createNotifications();
    }
}

void PlayerData::OnApplicationPause(bool paused) {
    if (!paused && id > 0) Log::Info("UNPAUSED");
}

// An unreadable stamp gives no value instead of 0, which would pass for a claim made long ago.
std::optional<int> PlayerData::FreeCoinsClaimTime() {
    const std::string stamp = Metrics().GetVariable("free_coins_time").text;
    int claimed = 0;
    if (ReadWhole(stamp, claimed)) return claimed;
    Log::Error("The free coins' time is no number: \"" + stamp + "\"");
    return std::nullopt;
}

void PlayerData::createNotifications() {
    const Devices& devices = World::Current().devices;
    Notifications* reminders = devices.notifications;
    if (!reminders) return;
    const int now = Now();
    const std::optional<int> claimed = FreeCoinsClaimTime();
    // Without a readable claim time the daily reminders are left out as well, not just the one for
    // the coins.
    if (!claimed) return;
    const std::string title = PushText("push_title");
    // Claimed 600 seconds ago, the coins are 3000 seconds away: -600 + 3600. At zero or below they
    // are ready already, and no reminder is set for them.
    secLeft = Clamped(static_cast<int64_t>(*claimed) - now + freeCoinsCooldown);
    if (secLeft > 0) {
        const std::string text = PushText("push_bonus_text");
        reminders->Schedule({title, text, secLeft, "icon_1", "icon_0", ""});
        Log::Info("New notification: " + title + ": " + text + " === " + std::to_string(secLeft) + "   = " +
                  DurationText(secLeft));
    }

    // The next local noon: today's before 12:00, tomorrow's from 12:00 on.
    const int64_t local = static_cast<int64_t>(now) + devices.utcOffset(now);
    // At 09:00 local time 32400 seconds of the day have passed: 86400 - 32400 + 43200 = 97200,
    // which is more than a day, so 10800 remain, three hours. At 15:00 the result is 75600, or 21
    // hours. The double remainder keeps the time of day from going negative when local is
    // negative.
    int target = static_cast<int>(day - ((local % day) + day) % day) + day / 2;
    if (target > day) target -= day;
    if (target < 0) target += day;
    Log::Info("targetSecs: " + std::to_string(target));
    if (target <= 0) return;
    const std::string text = PushText("push_everyday_text");
    for (int k = 0; k < dailyReminders; ++k) {
        // The first falls on the coming noon and the last, with k at 7, seven days later, so eight
        // days in a row are covered without another launch.
        reminders->Schedule({title, text, target + k * day, "icon_1", "icon_0", ""});
    }
    Log::Info("New notification: " + title + ": " + text + "   = " + DurationText(target));
}

std::string PlayerData::PushText(const std::string& key) { return G::O->L10n->GetText(key); }

void PlayerData::RedrawMainBar() {
    if (!G::O->mainGUI) return;
    G::O->mainGUI->updateBar();
}

std::string PlayerData::MoneyText(int value) {
    // Widened before the sign is removed, because the lowest int has no positive counterpart among
    // ints.
    const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // with six left and one with three left, giving 1,234,567. The test of i keeps 123456 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

std::string PlayerData::DurationText(int seconds) {
    const int days = seconds / day;
    const int rest = seconds % day;
    // 90061 seconds are one day and 3661 seconds, shown as 1.01:01:01; 3000 seconds have no day
    // part and read 00:50:00. Both callers pass positive values only.
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}
