// One frame, one commit: what a frame writes is saved together or not at all.

#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Sql/SqlConnection.h"
#include "Platform/Sql/SqlFrame.h"
#include "devices/TemporaryFolder.h"

namespace {

// The members are built in the order of their declaration: the folder, the path inside it, then
// the connection that creates the table. They go in reverse, so the connection closes before its
// folder is removed.
class SqlFrames : public testing::Test {
protected:
    SqlFrames() { save.Execute("CREATE TABLE Ledger (item TEXT)"); }

    // What another reader of the file finds, which is only what has been committed.
    std::vector<std::string> Committed() const {
        // A new connection for each call shares no open transaction with save, which is why it
        // can't see writes still waiting for their commit.
        SqlConnection reader(path, SqlConnection::Access::ReadOnly);
        std::vector<std::string> items;
        for (const auto& row : reader.Query("SELECT item FROM Ledger ORDER BY rowid").rows)
            items.push_back(TextOf(row[0]));
        return items;
    }
    void Write(SqlConnection& connection, const std::string& item) {
        connection.Execute("INSERT INTO Ledger VALUES (?)", {item});
    }

    TemporaryFolder folder;
    std::string path = folder / "save.db";
    SqlConnection save{path, SqlConnection::Access::ReadWrite};
};

using Items = std::vector<std::string>;

}  // namespace

TEST_F(SqlFrames, OutsideAFrameEachWriteCommitsByItself) {
    Write(save, "coffee");
    EXPECT_EQ(Committed(), Items{"coffee"});
    save.Transaction([&] {
        Write(save, "desk");
        Write(save, "lamp");
        EXPECT_EQ(Committed(), Items{"coffee"});
    });
    EXPECT_EQ(Committed(), (Items{"coffee", "desk", "lamp"}));
    // The exception leaves Transaction again after the rollback, so the caller learns of the
    // failure and the chair is gone.
    EXPECT_THROW(save.Transaction([&] {
        Write(save, "chair");
        throw SqlError("no money");
    }),
                 SqlError);
    EXPECT_EQ(Committed(), (Items{"coffee", "desk", "lamp"}));
}

TEST_F(SqlFrames, AFramesWritesCommitTogetherAtItsEnd) {
    for (const std::string day : {"monday", "tuesday"}) {
        SqlFrame frame;
        // Empty on monday and two rows on tuesday, so the count read inside the frame is 2 and
        // then 4, while the reader outside still finds 0 and 2.
        const Items before = Committed();
        Write(save, day + " payment");
        Write(save, day + " purchase");
        EXPECT_EQ(Committed(), before);
        // Reading inside the frame sees its own writes.
        EXPECT_EQ(save.Query("SELECT count(*) FROM Ledger").rows[0][0], SqlValue(int64_t(before.size() + 2)));
        frame.Commit();
        EXPECT_EQ(Committed().size(), before.size() + 2);
    }
    {
        // Leaving the scope without Commit drops the refund.
        SqlFrame unfinished;
        Write(save, "refund");
    }
    EXPECT_EQ(Committed(),
              (Items{"monday payment", "monday purchase", "tuesday payment", "tuesday purchase"}));
    // And after a frame that was not committed, a write outside one commits by itself again.
    Write(save, "tip");
    EXPECT_EQ(Committed().back(), "tip");
}

TEST_F(SqlFrames, ACallersTransactionNestsAsASavepoint) {
    SqlFrame frame;
    Write(save, "payment");
    save.Transaction([&] { Write(save, "purchase"); });
    EXPECT_THROW(save.Transaction([&] {
        Write(save, "second purchase");
        // This inner transaction ends without error, yet its gift wrap goes too, because the one
        // around it rolls back. The payment and the first purchase, written before that one began,
        // stay in the frame.
        save.Transaction([&] { Write(save, "gift wrap"); });
        throw SqlError("sold out");
    }),
                 SqlError);
    // The purchase's own Transaction has already returned, but inside a frame that commits nothing
    // to the file.
    EXPECT_TRUE(Committed().empty());
    frame.Commit();
    EXPECT_EQ(Committed(), (Items{"payment", "purchase"}));
}

// One Commit has to reach both files, though the frame was never told of either connection:
// writing inside it is enough.
TEST_F(SqlFrames, AFrameCommitsEveryConnectionThatWroteInIt) {
    SqlConnection other(folder / "other.db", SqlConnection::Access::ReadWrite);
    other.Execute("CREATE TABLE Ledger (item TEXT)");
    {
        SqlFrame frame;
        Write(save, "payment");
        Write(other, "receipt");
        frame.Commit();
    }
    SqlConnection reader(folder / "other.db", SqlConnection::Access::ReadOnly);
    EXPECT_EQ(reader.Query("SELECT item FROM Ledger").rows.size(), 1u);
    EXPECT_EQ(Committed(), Items{"payment"});
}

// The child process plays the game and dies by SIGKILL, which runs no destructors, so no rollback
// can happen on the way out. The parent waits for that death before it opens the same file.
TEST(SqlFrame, AKillInTheMiddleOfAFrameKeepsNoneOfIt) {
    const TemporaryFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game, killed between a payment and what it bought.
        SqlConnection game(folder / "save.db", SqlConnection::Access::ReadWrite);
        game.Execute("CREATE TABLE Ledger (item TEXT)");
        // Written before the frame, so it commits by itself and must survive.
        game.Execute("INSERT INTO Ledger VALUES ('opening')");
        SqlFrame frame;
        game.Execute("INSERT INTO Ledger VALUES ('payment')");
        kill(getpid(), SIGKILL);
        game.Execute("INSERT INTO Ledger VALUES ('purchase')");
        frame.Commit();
        // Reached only if the kill failed. The child then ends without returning into the test
        // runner, and the parent's WIFSIGNALED check fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    SqlConnection save(folder / "save.db", SqlConnection::Access::ReadWrite);
    EXPECT_EQ(save.Query("SELECT item FROM Ledger").rows,
              (std::vector<std::vector<SqlValue>>{{std::string("opening")}}));
}
