/*
 * Checks that reminders are handed to the desktop when they fall due, are dropped when cancelled
 * or when their owner is destroyed, and are given up where no notification service answers. The
 * first two tests replace the showing by a recorder that runs on another thread, so the results
 * are read under a lock and awaited with WaitFor. The last one uses the real way to the desktop
 * with a bus address that leads nowhere.
 */
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Linux/DesktopNotifications.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes what the desktop was asked to show, and when.
struct Shown {
    std::mutex mutex;
    std::vector<std::pair<std::string, Clock::time_point>> texts;

    // The function keeps a pointer to this object, so a Shown must be declared before the
    // reminders that use it and outlive them. Returning true reports the notification as shown.
    DesktopNotifications::Show Recorder() {
        return [this](const Notification& notification) {
            std::lock_guard lock(mutex);
            texts.emplace_back(notification.text, Clock::now());
            return true;
        };
    }
    size_t Count() {
        std::lock_guard lock(mutex);
        return texts.size();
    }
};

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds longest) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto giveUp = Clock::now() + longest;
    while (!done() && Clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more, so that something finished during the last sleep still counts.
    return done();
}

TEST(DesktopNotifications, EachReminderIsShownWhenItFallsDue) {
    Shown shown;
    DesktopNotifications reminders(shown.Recorder());
    reminders.Initialize();
    const auto start = Clock::now();
    // Scheduled before the one that is due at once: the order of showing must follow the due
    // times, not the calls.
    reminders.Schedule({.title = "Gold Master", .text = "later", .delaySeconds = 1});
    reminders.Schedule({.title = "Gold Master", .text = "now", .delaySeconds = 0});
    reminders.Schedule({.title = "Gold Master", .text = "tomorrow", .delaySeconds = 86400});
    ASSERT_TRUE(WaitFor([&] { return shown.Count() == 2; }, std::chrono::seconds(3)));
    // Read without the lock, since the only reminder left is a day away and nothing writes
    // meanwhile.
    EXPECT_EQ(shown.texts[0].first, "now");
    EXPECT_EQ(shown.texts[1].first, "later");
    // Allows 10 ms less than the full second that was asked for.
    EXPECT_GE(shown.texts[1].second - start, std::chrono::milliseconds(990));
    EXPECT_EQ(reminders.Pending(), 1);
}

TEST(DesktopNotifications, CancelledOrLeftBehindRemindersAreNeverShown) {
    Shown shown;
    {
        DesktopNotifications reminders(shown.Recorder());
        reminders.Initialize();
        reminders.Schedule({.text = "cancelled", .delaySeconds = 1});
        reminders.CancelAll();
        EXPECT_EQ(reminders.Pending(), 0);
        // Still pending when the block ends, so the destructor has to drop it without showing it
        // or waiting for it.
        reminders.Schedule({.text = "left when the game closes", .delaySeconds = 1});
    }
    // Longer than the delay of one second, so both reminders would have appeared by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    EXPECT_EQ(shown.Count(), 0u);
}

TEST(DesktopNotifications, ADesktopWithoutANotificationServiceShowsNothingAndGoesOn) {
    // No session bus answers at this address.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    DesktopNotifications reminders("Gold Master", "/nonexistent");
    reminders.Initialize();
    reminders.Schedule({.title = "Gold Master", .text = "unseen", .delaySeconds = 0, .largeIcon = "icon_0"});
    // A reminder that could not be shown leaves the queue instead of being tried for ever.
    EXPECT_TRUE(WaitFor([&] { return reminders.Pending() == 0; }, std::chrono::seconds(3)));
    // A second one shows that the first failure did not stop the reminders from being worked
    // through.
    reminders.Schedule({.title = "Gold Master", .text = "unseen too", .delaySeconds = 0});
    EXPECT_TRUE(WaitFor([&] { return reminders.Pending() == 0; }, std::chrono::seconds(3)));
}

}  // namespace
