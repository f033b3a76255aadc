#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The words of a command line after its command: plain words in order, and `--name value` options, with
// `--name` alone for a switch. Reading an option that is malformed throws `BadArguments`, which the
// program answers with its usage.
class Arguments {
public:
    struct BadArguments : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct Size {
        int width;
        int height;
    };

    // `switches` are the options that take no value.
    Arguments(const std::vector<std::string_view>& words, const std::vector<std::string_view>& switches = {});

    const std::vector<std::string>& Plain() const { return plain; }
    bool Has(std::string_view name) const { return options.contains(std::string(name)); }
    std::string Text(std::string_view name, const std::string& fallback) const;
    int Whole(std::string_view name, int fallback, int least = 0) const;
    float Real(std::string_view name, float fallback, float least = 0) const;
    Size ScreenSize(std::string_view name, Size fallback) const;
    // Throws for an option that is none of `known`.
    void AllowOnly(const std::vector<std::string_view>& known) const;

private:
    template <class Number>
    static std::optional<Number> Parse(std::string_view text) {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

    std::vector<std::string> plain;
    std::map<std::string, std::string, std::less<>> options;
};
