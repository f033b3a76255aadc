/*
 * Lets a caller read back scheduled reminders in order; one scheduled twice is listed twice, until
 * CancelAll empties the list.
 */
#pragma once

#include <vector>

#include "Platform/Notifications.h"

// Keeps the reminders that are scheduled now.
class RecordedNotifications : public Notifications {
public:
    std::vector<Notification> scheduled;

    void Initialize() override {}
    void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override { scheduled.clear(); }
};
