#pragma once

#include <string>

struct Notification {
    std::string title;
    std::string text;
    int delaySeconds = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;
};

// Reminders that the device shows later, outside the game's window.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};
