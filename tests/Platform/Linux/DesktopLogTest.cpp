/*
 * Checks that the log writes each line to the standard error stream and, once opened, to a file
 * that starts empty, stays under a size cap and belongs to one running log at a time. Each test
 * runs its writes inside ErrorStreamOf, which returns what reached the stream, and then compares
 * that with the file in a temporary folder. Where the file cannot be used, the stream must carry
 * everything, a warning included.
 */
#include <string>

#include <gtest/gtest.h>

#include "Platform/Files.h"
#include "Platform/Linux/DesktopLog.h"
#include "devices/TemporaryFolder.h"

namespace {

class DesktopLogTest : public testing::Test {
protected:
    // What the log wrote to the standard error stream while `action` ran.
    template <class Action>
    static std::string ErrorStreamOf(Action action) {
        // The capture lasts until GetCapturedStderr takes it back. GoogleTest allows one at a
        // time, so these calls must not be nested.
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    // Stands before path, which is built from it.
    TemporaryFolder home;
    const std::string path = home / "goldmaster.log";
};

TEST_F(DesktopLogTest, KeepsEachLineInTheFileAndOnTheErrorStreamAndBeginsAnewAtEachOpening) {
    // Old content that must be gone after Open.
    WriteFile(path, "a line of the launch before\n");
    DesktopLog log;
    const std::string shown = ErrorStreamOf([&] {
        // Written before any file is open: it shows on the stream and is not added to the file
        // later.
        log.Write("", "before the file");
        log.Open(path);
        log.Write("", "Loading started");
        log.Write("Error: ", "Desk: no seat");
    });
    EXPECT_EQ(shown, "before the file\nLoading started\nError: Desk: no seat\n");
    // On the disk at once, while the log is still open.
    EXPECT_EQ(ReadFile(path), "Loading started\nError: Desk: no seat\n");

    ErrorStreamOf([&] {
        // Opening the same path again on the same log empties the file, so only the warning
        // remains.
        log.Open(path);
        log.Write("Warning: ", "again");
    });
    EXPECT_EQ(ReadFile(path), "Warning: again\n");
}

TEST_F(DesktopLogTest, StopsTheFileAtItsCapWithALineThatSaysSo) {
    constexpr size_t cap = 200;
    const std::string line(29, 'x');  // 30 bytes with its line break
    DesktopLog log;
    const std::string shown = ErrorStreamOf([&] {
        log.Open(path, cap);
        for (int i = 0; i < 20; ++i) log.Write("", line);
    });
    // The stream gets all 20 lines, 600 bytes, and not the closing line, which is for the file
    // alone.
    EXPECT_EQ(shown.size(), 20 * 30u);
    const std::string kept = ReadFile(path);
    EXPECT_LE(kept.size(), cap);
    // Whole lines as long as they leave room for the last one.
    const std::string last = "The log stops here, at 200 bytes; the rest went to the standard error stream\n";
    std::string expected;
    while (expected.size() + 30 + last.size() <= cap) expected += line + "\n";
    EXPECT_EQ(kept, expected + last);
}

TEST_F(DesktopLogTest, LeavesTheFileOfACopyThatIsRunningAlone) {
    // Must stay alive to the end of the test, since the file is taken only as long as this log
    // holds it. Both logs live in one process, so the claim has to tell one opening from another.
    DesktopLog running;
    ErrorStreamOf([&] {
        running.Open(path);
        running.Write("", "the running copy");
    });
    DesktopLog second;
    const std::string shown = ErrorStreamOf([&] {
        second.Open(path);
        second.Write("", "the second copy");
    });
    EXPECT_NE(shown.find("Warning: Cannot open " + path + ": another copy of the game is using it"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("the second copy\n"), std::string::npos);
    // The second Open must not have emptied the file before it noticed the other copy.
    EXPECT_EQ(ReadFile(path), "the running copy\n");
}

TEST_F(DesktopLogTest, GoesOnWithTheErrorStreamAloneWhereNoFileCanBeMade) {
    DesktopLog log;
    const std::string shown = ErrorStreamOf([&] {
        log.Open(home / "gone/goldmaster.log");
        log.Write("", "still shown");
    });
    EXPECT_NE(shown.find("Warning: Cannot open " + home / "gone/goldmaster.log"), std::string::npos) << shown;
    EXPECT_NE(shown.find("still shown\n"), std::string::npos);
    // The missing folder is not created on the way.
    EXPECT_FALSE(FileExists(home / "gone"));
}

}  // namespace
