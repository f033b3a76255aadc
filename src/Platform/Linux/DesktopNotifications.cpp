/*
 * Holds reminders in memory and shows each when its time comes, from a single worker thread.
 * `Schedule` and `CancelAll` change the pending list under the mutex and then wake the worker,
 * which works out anew what to wait for. Reminders scheduled before `Initialize` stay in the list
 * until the worker starts.
 */
#include "Platform/Linux/DesktopNotifications.h"

#include <algorithm>

#include <libnotify/notify.h>

#include "Platform/Files.h"

DesktopNotifications::DesktopNotifications(std::string applicationName, std::string iconFolder)
    : applicationName(std::move(applicationName)), iconFolder(std::move(iconFolder)) {
    show = [this](const Notification& notification) { return ShowOnDesktop(notification); };
}

DesktopNotifications::DesktopNotifications(Show show) : show(std::move(show)) {}

DesktopNotifications::~DesktopNotifications() {
    {
        // Set under the mutex so that the worker cannot miss it between its check of the flag and
        // its wait.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    // Waits for a reminder that is being shown, so the service is shut down only after the
    // worker's last use of it. Without `Initialize` there is no thread to join.
    if (thread.joinable()) thread.join();
    // Whatever is still pending dies with the game, as the README says.
    if (serviceStarted) notify_uninit();
}

void DesktopNotifications::Initialize() {
    std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::thread([this] { Wait(); });
}

void DesktopNotifications::Schedule(const Notification& notification) {
    {
        std::lock_guard lock(mutex);
        // A negative delay counts as 0, which makes the reminder due at once.
        pending.push_back(
            {Clock::now() + std::chrono::seconds(std::max(0, notification.delaySeconds)), notification});
    }
    changed.notify_all();
}

void DesktopNotifications::CancelAll() {
    {
        std::lock_guard lock(mutex);
        pending.clear();
    }
    changed.notify_all();
}

int DesktopNotifications::Pending() {
    std::lock_guard lock(mutex);
    return static_cast<int>(pending.size());
}

void DesktopNotifications::Wait() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (pending.empty()) {
            changed.wait(lock);
            continue;
        }
        // Searched again on every pass, since the list may have changed while the wait had
        // released the mutex.
        const auto next = std::min_element(pending.begin(), pending.end(),
                                           [](const Due& a, const Due& b) { return a.when < b.when; });
        if (Clock::now() < next->when) {
            // Waking proves nothing by itself: a change, a spurious wake-up and the deadline all
            // lead back to the checks above.
            changed.wait_until(lock, next->when);
            continue;
        }
        // Copied before the erase, which ends the life of the entry.
        const Notification due = next->notification;
        pending.erase(next);
        // Scheduling and cancelling go on while the desktop shows it.
        lock.unlock();
        show(due);
        lock.lock();
    }
}

bool DesktopNotifications::ShowOnDesktop(const Notification& notification) {
    // A failed start is tried again with the next reminder.
    if (!serviceStarted) serviceStarted = notify_init(applicationName.c_str());
    if (!serviceStarted) return false;
    const std::string icon = iconFolder + "/" + notification.largeIcon + ".png";
    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                                        FileExists(icon) ? icon.c_str() : nullptr);
    GError* error = nullptr;
    const bool done = notify_notification_show(shown, &error);
    // With no service on the desktop's bus the reminder is simply not seen.
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
    return done;
}
