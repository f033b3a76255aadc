/*
 * Turns plain values into other forms: Unix seconds into calendar fields, JSON text into typed
 * maps and lists and back, colour texts into colours, and numbers into padded or grouped text. The
 * clock, the UTC offset, the screen and the scene manager are looked up through their current
 * instance at each call, so results follow the world that is current then. A scene change is
 * completed by a listener once the load is reported, not by the call that asks for it.
 */
#include "Globals/Utils/Utils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Globals/RecordNamespaces.h"
#include "Platform/Devices.h"
#include "Platform/Json.h"

namespace Mega {

namespace {

// Rounds down to midnight with `floor`, before 1970 too, so the time of day is never negative: -1
// gives 1969-12-31 23:59:59. The caller adds any UTC offset beforehand.
Utils::UNIXTime::DateTime CalendarOf(int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds instant{std::chrono::seconds(seconds)};
    const auto dayStart = floor<days>(instant);
    const year_month_day date{dayStart};
    const hh_mm_ss time{instant - dayStart};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::string NumberText(double number) { return fmt::format("{}", number); }

}  // namespace

Utils::UNIXTime::UNIXTime(int seconds) : unixSeconds(seconds) {
    const Devices& devices = World::Current().devices;
    // The offset is asked for this instant, not for now, as it can change over the year. Devices
    // without the function count as UTC.
    const int offset = devices.utcOffset ? devices.utcOffset(seconds) : 0;
    // The sum is made in 64 bits, so that an offset cannot overflow an int near its limit. Only
    // the calendar is shifted: 0 seconds with an offset of 3600 shows 01:00, while `unixSeconds`
    // stays 0.
    dateTime = CalendarOf(int64_t{seconds} + offset);
    dateTimeOffset = {dateTime, offset};
}

int Utils::UNIXTime::CurrentUnixTimeSeconds() {
    return static_cast<int>(World::Current().devices.unixTime());
}

std::string Utils::UNIXTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", dateTime.year, dateTime.month, dateTime.day,
                       dateTime.hour, dateTime.minute, dateTime.second);
}

Utils::JSONDict::String::String(std::string_view json) {
    for (const auto& [key, value] : Json::Parse(json).Members()) values[key] = value.ToString();
}

std::string Utils::JSONDict::String::ToJSON() const {
    std::vector<Json::Member> members;
    // The map iterates in key order, so members are handed over sorted by key and not in the order
    // of the text once read.
    for (const auto& [key, value] : values) members.emplace_back(key, Json::Text(value));
    return Json::Object(members).ToString();
}

Utils::JSONDict::Int::Int(std::string_view json) {
    for (const auto& [key, value] : Json::Parse(json).Members()) values[key] = value.AsInt();
}

std::string Utils::JSONDict::Int::ToJSON() const {
    std::vector<Json::Member> members;
    for (const auto& [key, value] : values) members.emplace_back(key, Json::Number(value));
    return Json::Object(members).ToString();
}

Utils::JSONDict::Float::Float(std::string_view json) {
    for (const auto& [key, value] : Json::Parse(json).Members()) values[key] = value.AsFloat();
}

std::string Utils::JSONDict::Float::ToJSON() const {
    std::vector<Json::Member> members;
    for (const auto& [key, value] : values) members.emplace_back(key, Json::Number(value));
    return Json::Object(members).ToString();
}

Utils::JSONList::Int::Int(std::string_view json) {
    for (const Json& element : Json::Parse(json).Elements()) values.push_back(element.AsInt());
}

std::string Utils::JSONList::Int::ToJSON() const {
    std::vector<Json> elements;
    for (const int value : values) elements.push_back(Json::Number(value));
    return Json::Array(elements).ToString();
}

Utils::JSONList::Vector::Vector(std::string_view json) {
    for (const Json& element : Json::Parse(json).Elements()) {
        values.emplace_back(element[0].AsFloat(), element[1].AsFloat(), element[2].AsFloat());
    }
}

std::string Utils::JSONList::Vector::ToJSON() const {
    std::vector<Json> elements;
    for (const Vec3& value : values) {
        // Each float widens to a double before it is printed, so 0.1f is written as
        // "0.10000000149011612".
        elements.push_back(Json::Array({Json::Text(NumberText(value.x)), Json::Text(NumberText(value.y)),
                                        Json::Text(NumberText(value.z))}));
    }
    return Json::Array(elements).ToString();
}

std::vector<const RecordType*> Utils::GetTypesInNamespace(std::string_view nameSpace) {
    return RecordNamespaces::TypesIn(nameSpace);
}

void Utils::GoToScene(const std::string& name) {
    if (name == "Globals") return;
    SceneManager& scenes = SceneManager::Current();
    const std::string previous = scenes.ActiveScene();
    // `Listen` returns the id only after the lambda is built, so the lambda shares this cell and
    // finds the id there when it runs. Listening starts before `Load`, so that even a load
    // reported during that call is noticed.
    auto listener = std::make_shared<int>();
    *listener = scenes.sceneLoaded.Listen([name, previous, listener](const std::string& loaded) {
        // Another scene's load is ignored and leaves the listener waiting.
        if (loaded != name) return;
        SceneManager& manager = SceneManager::Current();
        // The new scene becomes active before the old one goes, so the active scene is not the one
        // being unloaded.
        manager.SetActiveScene(name);
        if (previous != "Globals" && !previous.empty()) manager.Unload(previous);
        // Comes last because removal may destroy this lambda and its captures; nothing captured is
        // read afterwards.
        manager.sceneLoaded.Remove(*listener);
    });
    scenes.Load(name, LoadMode::Additive);
}

void Utils::adjustImageSize(Object* image, Object* canvas) {
    if (!image || !canvas || !image->Rectangle() || !canvas->Rectangle()) return;
    const Vec2 imageSize = image->Rectangle()->Size();
    const Vec2 canvasSize = canvas->Rectangle()->Size();
    const float w = canvasSize.x / imageSize.x;
    const float h = canvasSize.y / imageSize.y;
    // For a 100 x 100 picture, a 400 x 300 canvas gives a scale of 4 by 3. A 200 x 300 canvas
    // gives 3 by 3, as the width's 2 loses to the height's 3.
    image->SetLocalScale(Vec3(std::max(w, h), h, image->LocalScale().z));
}

void Utils::ScaleAdaptive(Object& transform) {
    const Vec2 pixels = Screen::Current().Pixels();
    Log::Info(fmt::format("{} x {}", pixels.y, pixels.x));
    const float r = pixels.y / pixels.x;
    const struct {
        float from, to, scale;
    } ranges[] = {{0.57f, 0.65f, 0.9f}, {0.65f, 0.73f, 0.8f}, {0.73f, 0.8f, 0.75f}, {0.8f, 0.9f, 0.7f}};
    // The loop goes on after a match, which is what lets the later range win on a shared end. 1920
    // x 1200 pixels give 0.625 and so a scale of 0.9; 1920 x 1080 give 0.5625, below the first
    // range, and change nothing.
    for (const auto& range : ranges) {
        if (Clamp(r, range.from, range.to)) transform.SetLocalScale(Vec3(range.scale, range.scale, 0));
    }
}

Color Utils::ColorHexToRGB(const std::string& hexColor) {
    static const std::map<std::string, uint32_t, std::less<>> named = {
        {"black", 0x000000},   {"white", 0xFFFFFF},    {"red", 0xFF0000},      {"lime", 0x00FF00},
        {"blue", 0x0000FF},    {"yellow", 0xFFFF00},   {"cyan", 0x00FFFF},     {"aqua", 0x00FFFF},
        {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF},  {"silver", 0xC0C0C0},   {"grey", 0x808080},
        {"gray", 0x808080},    {"maroon", 0x800000},   {"olive", 0x808000},    {"green", 0x008000},
        {"purple", 0x800080},  {"teal", 0x008080},     {"navy", 0x000080},     {"orange", 0xFFA500},
        {"brown", 0xA52A2A},   {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6}};
    // Names match exactly, in lower case only, and are tried before the "#" forms.
    if (const auto found = named.find(hexColor); found != named.end()) return Rgb(found->second);
    const bool hex = hexColor.size() > 1 && hexColor.front() == '#' &&
                     hexColor.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    // Wraps round for an empty text, which does no harm because `hex` is false then and is tested
    // first.
    const size_t digits = hexColor.size() - 1;
    if (!hex || (digits != 6 && digits != 8)) return {0, 0, 0, 0};
    // Cannot throw: the text is known to be 6 or 8 hex digits, which also fit in 32 bits.
    const uint32_t value = static_cast<uint32_t>(std::stoul(hexColor.substr(1), nullptr, 16));
    if (digits == 6) return Rgb(value);
    // With eight digits the lowest byte is the alpha: "#FF000080" gives red 0xFF0000 and 128 /
    // 255, about 0.5.
    return Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::string Utils::FormatTime(int value) {
    if (value <= 0) return "00";
    return value >= 10 ? std::to_string(value) : "0" + std::to_string(value);
}

std::array<std::string, 3> Utils::TimeToString(int seconds) {
    const int hours = seconds < 3600 ? 0 : seconds / 3600;
    // The whole hours are taken off the total minutes: 3725 seconds are 62 minutes, less 60 for
    // one hour, so the result is "01", "02", "05".
    const int minutes = seconds < 3600 ? seconds / 60 : seconds / 60 - 60 * hours;
    return {FormatTime(hours), FormatTime(minutes), FormatTime(seconds % 60)};
}

std::string Utils::FormatNumber(int value, int range, const std::string& separator) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    const int step = std::abs(range);
    std::string result;
    for (int i = 1; i <= static_cast<int>(digits.size()); ++i) {
        result.insert(result.begin(), digits[digits.size() - i]);
        // Digits are added from the right, and a separator goes in front after each full group
        // except before the leading digit: 123456 by 3 gives "123,456", not ",123,456".
        if (step != 0 && i % step == 0 && i != static_cast<int>(digits.size())) result.insert(0, separator);
    }
    return value < 0 ? "-" + result : result;
}

bool Utils::CompareVectors(Vec3 a, Vec3 b) {
    const auto near = [](float x, float y) {
        // The fixed floor, about 0.00000095, takes over for small values; without it two zeros
        // would fail the strict comparison. At 1000 the allowed difference is about 0.001.
        return std::abs(y - x) < std::max(1e-6f * std::max(std::abs(x), std::abs(y)),
                                          std::numeric_limits<float>::epsilon() * 8);
    };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

}  // namespace Mega
