#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Log.h"

// Takes the engine's log while it lives. An error is either expected, by a part of its text, or kept to be
// reported by `Check`; warnings and the rest are printed as usual. A listener, where one is set, hears every
// line that nobody expected instead, errors included, and takes the place of `Check`.
class LogWatch {
public:
    using Listener = std::function<void(Log::Level, std::string_view)>;

    explicit LogWatch(Listener listener = nullptr);
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    // Runs `action`, during which exactly one error containing `fragment` must come, and throws a
    // `HarnessError` when none does.
    void Expect(const std::string& fragment, const std::function<void()>& action);
    // Throws a `HarnessError` that quotes the first error that nobody expected, and forgets them all.
    void Check();

private:
    void Take(Log::Level level, std::string_view line);

    Log::Sink previous;
    Listener listener;
    std::vector<std::string> expected;  // fragments not yet met
    std::vector<std::string> unexpected;
};
