/*
 * Sorts the words into plain ones and options once, in the constructor, and keeps option values as
 * text. Numbers and sizes are parsed when a getter asks for them, so a malformed value throws only
 * then. An absent option gives the caller's fallback, which is not checked against `least`.
 */
#include "Arguments.h"

#include <algorithm>

Arguments::Arguments(const std::vector<std::string_view>& words,
                     const std::vector<std::string_view>& switches) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with("--")) {
            plain.emplace_back(words[i]);
            continue;
        }
        const std::string name(words[i].substr(2));
        // A name missing from `switches` takes the next word as its value, whatever that word
        // looks like, so a new switch must be listed there. When an option is repeated, the last
        // value stays.
        if (std::ranges::find(switches, name) != switches.end()) {
            options[name] = "";
        } else if (i + 1 < words.size()) {
            options[name] = words[++i];
        } else {
            throw BadArguments("--" + name + " needs a value");
        }
    }
}

std::string Arguments::Text(std::string_view name, const std::string& fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

int Arguments::Whole(std::string_view name, int fallback, int least) const {
    const auto found = options.find(name);
    if (found == options.end()) return fallback;
    const auto value = Parse<int>(found->second);
    // `Parse` must use up the whole text, so "12x" is refused like a number too large for an int.
    if (!value || *value < least)
        throw BadArguments("--" + std::string(name) + " is not a whole number in range");
    return *value;
}

float Arguments::Real(std::string_view name, float fallback, float least) const {
    const auto found = options.find(name);
    if (found == options.end()) return fallback;
    const auto value = Parse<float>(found->second);
    if (!value || *value < least) throw BadArguments("--" + std::string(name) + " is not a number in range");
    return *value;
}

Arguments::Size Arguments::ScreenSize(std::string_view name, Size fallback) const {
    const auto found = options.find(name);
    if (found == options.end()) return fallback;
    const std::string_view value = found->second;
    const size_t cross = value.find('x');
    const auto width = Parse<int>(value.substr(0, cross));
    // Without an 'x', `cross + 1` would wrap round to 0 and "540" would pass as 540 by 540; the
    // test leaves the height empty instead.
    const auto height = cross == std::string_view::npos ? std::nullopt : Parse<int>(value.substr(cross + 1));
    if (!width || !height || *width <= 0 || *height <= 0) {
        throw BadArguments("--" + std::string(name) + " is not WIDTHxHEIGHT");
    }
    return {*width, *height};
}

void Arguments::AllowOnly(const std::vector<std::string_view>& known) const {
    for (const auto& [name, value] : options) {
        if (std::ranges::find(known, name) == known.end()) throw BadArguments("unknown option --" + name);
    }
}
