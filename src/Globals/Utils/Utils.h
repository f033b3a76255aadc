#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Random.h"

class Object;
class RecordType;

namespace Mega {

// The framework's static toolbox: the record classes of a namespace for the database managers, and small
// helpers for scenes, times, numbers and JSON text.
class Utils {
public:
    // An instant in Unix seconds with its local calendar date and time, worked out when it is made.
    struct UNIXTime {
        struct DateTime {
            int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        };
        struct DateTimeOffset {
            DateTime dateTime;
            int offset = 0;  // seconds that local time is ahead of UTC
        };

        explicit UNIXTime(int unixSeconds);

        // Of the current world's clock.
        static int Now() { return CurrentUnixTimeSeconds(); }
        static int CurrentUnixTimeSeconds();
        static UNIXTime Today() { return UNIXTime(Now()); }
        static int DaysToSeconds(int days) { return days * 86400; }
        static int HoursToSeconds(int hours) { return hours * 3600; }
        static int MinutesToSeconds(int minutes) { return minutes * 60; }

        int second() const { return dateTime.second; }
        int minute() const { return dateTime.minute; }
        int hour() const { return dateTime.hour; }
        int day() const { return dateTime.day; }
        int month() const { return dateTime.month; }
        int year() const { return dateTime.year; }
        int ToInt() const { return unixSeconds; }
        // The local date and time as "2026-12-30 07:15:00".
        std::string ToString() const;
        // Changes only `unixSeconds`; the calendar fields keep the instant they were made for.
        int AddDays(int days) { return unixSeconds += DaysToSeconds(days); }

        int unixSeconds = 0;
        DateTime dateTime;
        DateTimeOffset dateTimeOffset;
    };

    // Dictionaries from keys to values, read from and written as a JSON object. A text that is no JSON
    // object gives an empty one.
    struct JSONDict {
        struct IJSONDict {
            virtual ~IJSONDict() = default;
            virtual std::string ToJSON() const = 0;
        };
        // Each value is kept as its compact JSON text, so a string keeps its quotes.
        struct String : IJSONDict {
            String() = default;
            explicit String(std::string_view json);
            std::string ToJSON() const override;
            std::map<std::string, std::string> values;
        };
        // Numbers written as text count.
        struct Int : IJSONDict {
            Int() = default;
            explicit Int(std::string_view json);
            std::string ToJSON() const override;
            std::map<std::string, int> values;
        };
        struct Float : IJSONDict {
            Float() = default;
            explicit Float(std::string_view json);
            std::string ToJSON() const override;
            std::map<std::string, float> values;
        };
    };

    // Lists read from and written as a JSON array. A text that is no JSON array gives an empty one.
    struct JSONList {
        struct IJSONList {
            virtual ~IJSONList() = default;
            virtual std::string ToJSON() const = 0;
        };
        struct Int : IJSONList {
            explicit Int(std::string_view json);
            std::string ToJSON() const override;
            std::vector<int> values;
        };
        // Each vector is an array of x, y and z; missing entries read as 0. They are written as texts.
        struct Vector : IJSONList {
            explicit Vector(std::string_view json);
            std::string ToJSON() const override;
            std::vector<Vec3> values;
        };
        struct String {
            std::vector<std::string> values;
        };
    };

    // In declaration order; empty for a name that no namespace has.
    static std::vector<const RecordType*> GetTypesInNamespace(std::string_view nameSpace);
    // Loads the scene beside the others, makes it the active one and unloads the one that was active,
    // unless that is "Globals". The name "Globals" itself is refused.
    static void GoToScene(const std::string& name);

    // Scales an interface picture to cover the canvas: its height fits, and its width covers, overflowing
    // sideways if the shapes differ. Does nothing when either is none.
    static void adjustImageSize(Object* image, Object* canvas);
    // Shrinks an object for squarer screens, by the ratio of the screen's height to its width in pixels:
    // 0.9 from 0.57, 0.8 from 0.65, 0.75 from 0.73 and 0.7 from 0.8 to 0.9, the later range on a shared
    // end. Beyond them the scale stays. The depth scale becomes 0.
    static void ScaleAdaptive(Object& transform);
    // "#RRGGBB", "#RRGGBBAA" or a colour name such as "teal"; a text that is none of them gives clear black.
    static Color ColorHexToRGB(const std::string& hexColor);

    // Two digits for 0 to 9 ("00" for 0 or less), the plain number from 10 on.
    static std::string FormatTime(int value);
    // Hours, minutes and seconds, each by `FormatTime`; below an hour the hours read "00".
    static std::array<std::string, 3> TimeToString(int seconds);
    // 1234567 with 3 and "," gives "1,234,567". A range of 0 puts no separator; a negative one counts as
    // its magnitude.
    static std::string FormatNumber(int value, int range, const std::string& separator);
    // Whether the value lies within both ends, which are included.
    static bool Clamp(float value, float min, float max) { return value >= min && value <= max; }
    static bool Clamp(int value, int min, int max) { return value >= min && value <= max; }
    // Each coordinate is equal to within a relative millionth.
    static bool CompareVectors(Vec3 a, Vec3 b);
    // The element type's default for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[Random::Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace Mega
