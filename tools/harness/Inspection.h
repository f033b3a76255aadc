#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Log.h"

// Looks over what the screen shows as a player would, for the faults that can be found by rule: a text that
// does not fit its box, a control that is off the screen or too small for a thumb, and whatever the game
// reported missing in the log (a sprite, template, animation state, sound, text or glyph). Each fault is
// kept once, with the first picture in which it showed.
class Inspection {
public:
    struct Fault {
        std::string picture;
        std::string what;
    };

    // `minTouch`: layout units that a control needs across, either way.
    explicit Inspection(float minTouch) : minTouch(minTouch) {}

    // Give to the harness as its log listener: the lines heard count towards the next look.
    void Hear(Log::Level level, std::string_view line);
    // Checks the interface as it stands; the faults heard since the last look belong to `picture` too.
    void Look(const std::string& picture);
    // Keeps the faults heard since the last look, as belonging to `picture`, without looking at the screen.
    void KeepHeard(const std::string& picture);
    // A fault found otherwise, such as a step of play that could not be taken; kept once like the rest.
    void Report(const std::string& picture, const std::string& what);
    const std::vector<Fault>& Faults() const { return faults; }

private:
    float minTouch;
    std::vector<std::string> heard;  // since the last look
    std::set<std::string> known;     // every fault kept, by what it says
    std::vector<Fault> faults;
};
