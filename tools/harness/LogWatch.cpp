/*
 * Stands in for the log's sink and sorts each line: an expected error is swallowed, another error
 * is kept for `Check` or goes to the listener, and the rest is passed on. The sink it replaced is
 * put back at the end, so watches that overlap must end in reverse order.
 */
#include "harness/LogWatch.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "harness/HarnessError.h"

LogWatch::LogWatch(Listener listener) : listener(std::move(listener)) {
    previous = Log::SetSink([this](Log::Level level, std::string_view line) { Take(level, line); });
}

LogWatch::~LogWatch() { Log::SetSink(previous); }

void LogWatch::Take(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) {
        const auto match = std::ranges::find_if(
            expected, [line](const std::string& fragment) { return line.find(fragment) != line.npos; });
        if (match != expected.end()) {
            // One entry pays for one error; a second matching line needs an entry of its own.
            expected.erase(match);
            return;
        }
        if (!listener) unexpected.emplace_back(line);
    }
    if (listener) {
        listener(level, line);
        return;
    }
    if (previous) {
        previous(level, line);
    } else if (level == Log::Level::Warning) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void LogWatch::Expect(const std::string& fragment, const std::function<void()>& action) {
    expected.push_back(fragment);
    try {
        action();
    } catch (...) {
        // Withdrawn, so that it cannot swallow a later error; the action's own exception goes on.
        std::erase(expected, fragment);
        throw;
    }
    const auto missing = std::ranges::find(expected, fragment);
    if (missing == expected.end()) return;
    expected.erase(missing);
    throw HarnessError("An error with \"" + fragment + "\" was expected and did not come");
}

void LogWatch::Check() {
    if (unexpected.empty()) return;
    const std::string first = unexpected.front();
    const size_t more = unexpected.size() - 1;
    // Cleared before the throw, so the next call does not report them again. Three kept errors
    // give the first one and "(and 2 more)".
    unexpected.clear();
    throw LoggedError("Unexpected error: " + first +
                      (more ? " (and " + std::to_string(more) + " more)" : std::string()));
}
