/*
 * Passes lines to a single shared sink; Info lines are dropped while none is set.
 */
#include "Engine/Scene/Log.h"

#include <cstdio>
#include <utility>

namespace {

Log::Sink currentSink;

}  // namespace

Log::Sink Log::SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

std::string_view Log::Marker(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "Warning: ";
        case Level::Error: return "Error: ";
    }
    return "";
}

void Log::Write(Level level, std::string_view line) {
    if (currentSink) {
        currentSink(level, line);
    } else if (level != Level::Info) {
        // A string_view need not end in a null character, so its length is given as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}
