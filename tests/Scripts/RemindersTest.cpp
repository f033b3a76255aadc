/*
 * Checks the notifications scheduled when the game loses focus: one for the free coins, if their
 * hour is not over, and eight daily ones at local noon. Tests set the device clock, time zone or
 * saved claim time, call `Focus(false)` to schedule and `Focus(true)` to cancel, then compare
 * delays in seconds.
 */
#include <gmock/gmock.h>

#include "Scripts/PlayerFixture.h"

namespace {

using testing::ElementsAreArray;

// Being a multiple of 86400, it lets a test add seconds since midnight to get a time of day in
// UTC.
constexpr int64_t midnight = 1'699'920'000;  // a whole day of Unix seconds
constexpr int day = 86400;

class Reminders : public PlayerTest {
protected:
    void Focus(bool focused) {
        world->TellAll([focused](Component& component) { component.OnApplicationFocus(focused); });
    }
    // The delays of the reminders with that text.
    std::vector<int> Delays(const std::string& text) const {
        std::vector<int> delays;
        for (const Notification& reminder : devices.reminders.scheduled) {
            if (reminder.text == text) delays.push_back(reminder.delaySeconds);
        }
        return delays;
    }
    // Eight delays one day apart: from 9000 they run 9000, 95400 and so on up to 613800.
    static std::vector<int> Daily(int first) {
        std::vector<int> delays;
        for (int k = 0; k < 8; ++k) delays.push_back(first + k * day);
        return delays;
    }

    // `Delays` finds reminders by exact text, so these strings must match the scheduled ones to
    // the letter.
    const std::string bonus = "Your free coins are waiting in the store.";
    const std::string daily = "The coffee is going cold and the team misses you. Time for a new hit!";
};

TEST_F(Reminders, TheFreeCoinsComeBackAnHourAfterTheClaim) {
    devices.clock = midnight + 9 * 3600;
    Launch([this] {
        // Claimed 20 minutes ago, so 60 - 20 = 40 minutes remain. The claim time is saved as text.
        G::O->Metrics->SetVariable("free_coins_time",
                                   std::to_string(static_cast<int64_t>(devices.clock) - 20 * 60));
    });
    Focus(false);
    EXPECT_THAT(Delays(bonus), ElementsAreArray({40 * 60}));
    EXPECT_EQ(Player().secLeft, 40 * 60);
    // One for the free coins and eight daily ones.
    EXPECT_EQ(devices.reminders.scheduled.size(), 9u);
    for (const Notification& reminder : devices.reminders.scheduled) {
        EXPECT_EQ(reminder.title, "Gold Master");
        EXPECT_EQ(reminder.smallIcon, "icon_1");
        EXPECT_EQ(reminder.largeIcon, "icon_0");
    }
    EXPECT_EQ(LinesWith("=== 2400   = 00:40:00"), 1);

    // Claimed two hours ago: only the daily ones.
    Focus(true);
    Metrics().SetVariable("free_coins_time", std::to_string(static_cast<int64_t>(devices.clock) - 7200));
    Focus(false);
    EXPECT_TRUE(Delays(bonus).empty());
    EXPECT_EQ(Delays(daily).size(), 8u);
}

TEST_F(Reminders, TheDailyOnesComeAtLocalNoon) {
    struct Case {
        int localSeconds;  // since local midnight
        int timeZone;
        int first;
    };
    const Case cases[] = {
        {9 * 3600 + 1800, 0, 9000},         // today at 12:00
        {15 * 3600, 0, 21 * 3600},          // tomorrow at 12:00
        {12 * 3600, 0, day},                // exactly noon: tomorrow's
        {0, 0, 12 * 3600},                  // midnight
        {9 * 3600 + 1800, 3 * 3600, 9000},  // three hours ahead of UTC
        {15 * 3600, -5 * 3600, 21 * 3600},
    };
    Launch();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.localSeconds);
        devices.timeZone = test.timeZone;
        // Turns local time into UTC: 15:00 at five hours behind is 20:00 UTC. Noon has passed
        // there, so the wait is 12 - 15 + 24 = 21 hours.
        devices.clock = midnight + test.localSeconds - test.timeZone;
        Focus(false);
        EXPECT_THAT(Delays(daily), ElementsAreArray(Daily(test.first)));
        Focus(true);
        EXPECT_TRUE(devices.reminders.scheduled.empty()) << "coming back cancels them all";
    }
    // The two cases at 9:30 local time log the same 9000 seconds, whatever their zone; only the
    // case at exactly noon logs a full day.
    EXPECT_EQ(LinesWith("targetSecs: 9000"), 2);
    EXPECT_EQ(LinesWith("   = 1.00:00:00"), 1);
}

TEST_F(Reminders, LeavingAgainGivesOneFreshSet) {
    Launch();
    Focus(false);
    Focus(true);
    devices.clock += 3600;
    Focus(false);
    // Without the cancelling on return there would be 16.
    EXPECT_EQ(Delays(daily).size(), 8u);
}

TEST_F(Reminders, AFreeCoinsTimeThatIsNoNumberSchedulesNothing) {
    Launch([] { G::O->Metrics->SetVariable("free_coins_time", "soon"); });
    Focus(false);
    // The unreadable time stops the daily reminders too, not just the one for the coins.
    EXPECT_TRUE(devices.reminders.scheduled.empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PlayerTest, ComingBackFromAPauseIsLoggedForARegisteredPlayer) {
    // A saved id other than 0 makes the player count as registered.
    Launch([] { G::O->Metrics->SetVariable("id", 5); });
    world->TellAll([](Component& component) { component.OnApplicationPause(false); });
    EXPECT_EQ(LinesWith("UNPAUSED"), 1);
}

}  // namespace
