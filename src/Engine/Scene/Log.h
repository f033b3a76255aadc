#pragma once

#include <functional>
#include <string_view>

// The engine's log. Without a sink, warnings and errors go to the standard error stream.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    // Returns the sink that was set before.
    static Sink SetSink(Sink sink);
    // What goes before a line of that level where lines of every level are kept together: nothing for
    // information, "Warning: " or "Error: ".
    static std::string_view Marker(Level level);

private:
    static void Write(Level level, std::string_view line);
};
