#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Notifications.h"

// The reminders of a Linux desktop, shown through its notification service. The desktop keeps no
// reminders for a program that has ended, so they are kept here and each is shown when it falls due while
// the game is still running; the game schedules them only while it is out of focus and cancels them when
// it comes back. A desktop without a notification service shows nothing, and nothing else changes.
class DesktopNotifications : public Notifications {
public:
    // Shows one reminder now; false when the desktop could not.
    using Show = std::function<bool(const Notification&)>;

    // Through the desktop's service, under the application's name; icons are looked for in `iconFolder` as
    // PNG files named after the reminder's icons.
    DesktopNotifications(std::string applicationName, std::string iconFolder);
    // Through `show`, as the tests watch it.
    explicit DesktopNotifications(Show show);
    ~DesktopNotifications() override;

    void Initialize() override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

    // Reminders scheduled and not yet shown.
    int Pending();

private:
    using Clock = std::chrono::steady_clock;
    struct Due {
        Clock::time_point when;
        Notification notification;
    };

    // The waiting thread: the showing may take a moment on the desktop's bus, and the game's frames do
    // not wait for it.
    void Wait();
    bool ShowOnDesktop(const Notification& notification);

    std::string applicationName;
    std::string iconFolder;
    Show show;
    bool serviceStarted = false;  // touched by the waiting thread alone
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Due> pending;
    bool stopping = false;
    std::thread thread;
};
