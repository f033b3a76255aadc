/*
 * Steps the game clock through frames of fixed length and checks how it turns months and years,
 * counts whole seconds and stands still while paused. The fixture launches in its constructor, so
 * a test starts one frame into the first month.
 */
#include "Scripts/PlayerFixture.h"

namespace {

class Calendar : public PlayerTest {
protected:
    Calendar() { Launch(); }
    static Kronos& Clock() { return *G::O->Kronos; }
};

TEST_F(Calendar, AMonthPassesInThreeMinutesOfPlay) {
    EXPECT_EQ(Clock().currentMonth, 1);
    EXPECT_EQ(Clock().currentYear, 2023);
    // Clears the 0.1 s left by the launch frame. Then 720 frames of 0.25 s make exactly 180 s,
    // with no rounding to shift the turn by a frame.
    Clock().currentMonthProgress = 0;
    Play(719, 0.25f);
    EXPECT_EQ(Clock().currentMonth, 1);
    Play(1, 0.25f);
    EXPECT_EQ(Clock().currentMonth, 2);
    EXPECT_EQ(Clock().currentMonthProgress, 0) << "the new month starts from 0";

    // December is followed by January of the next year.
    Clock().currentMonth = 12;
    Clock().currentMonthProgress = 179.5f;
    Play(6, 0.1f);
    EXPECT_EQ(Clock().currentMonth, 1);
    EXPECT_EQ(Clock().currentYear, 2024);
}

TEST_F(Calendar, TimeBeyondTheMonthsEndIsDropped) {
    Clock().currentMonthProgress = 179.2f;
    Clock().currentMonthProgressInt = 179;
    // 179.2 + 2.5 = 181.7, and the 1.7 is not carried over.
    Play(1, 2.5f);
    EXPECT_EQ(Clock().currentMonth, 2);
    EXPECT_EQ(Clock().currentMonthProgress, 0);
    EXPECT_EQ(Clock().currentMonthProgressInt, 0);
}

TEST_F(Calendar, WholeSecondsAreCountedAndAPauseStopsEverything) {
    Play(25, 0.1f);
    EXPECT_EQ(Clock().currentMonthProgressInt, 2);
    Clock().gamePaused = true;
    const float before = Clock().currentMonthProgress;
    Play(3000, 0.1f);
    EXPECT_EQ(Clock().currentMonthProgress, before);
    EXPECT_EQ(Clock().currentMonth, 1);
    Clock().gamePaused = false;
    Play(10, 0.1f);
    EXPECT_EQ(Clock().currentMonthProgressInt, 3);
}

}  // namespace
