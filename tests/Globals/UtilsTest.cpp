// The static helpers of the framework.

#include <gmock/gmock.h>

#include "Engine/Scene/World.h"
#include "Globals/Utils/Utils.h"
#include "devices/TestDevices.h"

using Mega::Utils;
using testing::ElementsAre;

namespace {

TEST(Utils, FormatsNumbersAndTimes) {
    struct Case {
        int value, range;
        const char* separator;
        const char* expected;
    };
    // A range of 0 leaves the digits ungrouped and -1 groups them singly. The sign is kept apart
    // from the grouping, and the smallest int is covered because its positive counterpart does not
    // fit in an int.
    for (const Case& c : {Case{1234567, 3, ",", "1,234,567"}, Case{-1000, 3, " ", "-1 000"},
                          Case{999, 3, ",", "999"}, Case{1234, 0, ",", "1234"}, Case{123, -1, ".", "1.2.3"},
                          Case{0, 3, ",", "0"}, Case{-2147483647 - 1, 3, ",", "-2,147,483,648"}}) {
        EXPECT_EQ(Utils::FormatNumber(c.value, c.range, c.separator), c.expected) << c.value;
    }
    EXPECT_EQ(Utils::FormatTime(5), "05");
    EXPECT_EQ(Utils::FormatTime(10), "10");
    // Negative input is shown as zero rather than with a sign.
    EXPECT_EQ(Utils::FormatTime(-3), "00");
    // 3725 = 1 * 3600 + 2 * 60 + 5, given as hours, minutes and seconds.
    EXPECT_THAT(Utils::TimeToString(3725), ElementsAre("01", "02", "05"));
    EXPECT_THAT(Utils::TimeToString(59), ElementsAre("00", "00", "59"));
    // Answers whether the value lies in the range, bounds included; it does not return a limited
    // value.
    EXPECT_TRUE(Utils::Clamp(3, 3, 5));
    EXPECT_FALSE(Utils::Clamp(5.5f, 3.0f, 5.0f));
}

TEST(Utils, ReadsAndWritesJsonCollections) {
    EXPECT_EQ(Utils::JSONDict::Int(R"({"a": "12", "b": 3})").values,
              (std::map<std::string, int>{{"a", 12}, {"b", 3}}));
    const Utils::JSONDict::String texts(R"({"a": "x", "b": [1, 2]})");
    // Values are kept as JSON text, so a string retains its quotes and they are escaped when
    // written out again.
    EXPECT_EQ(texts.values.at("a"), R"("x")");
    EXPECT_EQ(texts.values.at("b"), "[1,2]");
    EXPECT_EQ(texts.ToJSON(), R"({"a":"\"x\"","b":"[1,2]"})");
    const Utils::JSONList::Vector vectors(R"([[1, 2], [1, 2.5, 0, 9]])");
    ASSERT_EQ(vectors.values.size(), 2u);
    // A missing third number becomes 0, and a fourth is dropped.
    EXPECT_EQ(vectors.values[0], Vec3(1, 2, 0));
    EXPECT_EQ(vectors.ToJSON(), R"([["1","2","0"],["1","2.5","0"]])");
    EXPECT_TRUE(Utils::JSONList::Int("not json").values.empty());
    EXPECT_EQ(Utils::JSONList::Int("[3, 1]").ToJSON(), "[3,1]");
}

TEST(Utils, KnowsTheRecordNamespacesAndTheLocalCalendar) {
    EXPECT_EQ(Utils::GetTypesInNamespace("MetricsTypes").size(), 11u);
    EXPECT_EQ(Utils::GetTypesInNamespace("DictTypes").size(), 17u);
    EXPECT_TRUE(Utils::GetTypesInNamespace("Metrics").empty());

    // Declared before the world, so the devices outlive the world that uses them.
    TestDevices devices;
    devices.timeZone = 3 * 3600;
    World world(devices, 1);
    // 2023-11-14 22:13:20 UTC
    const Utils::UNIXTime time(1'700'000'000);
    // Three hours ahead of UTC carries the time past midnight into the next day.
    EXPECT_EQ(time.ToString(), "2023-11-15 01:13:20");
    EXPECT_EQ(time.dateTimeOffset.offset, 3 * 3600);
    EXPECT_EQ(Utils::UNIXTime::Now(), 1'700'000'000);
}

}  // namespace
