#pragma once

#include <vector>

class SqlConnection;

// Gathers every write of one frame into one commit, so that a kill never parts a payment from what it
// bought. Make one before the frame and call `Commit` after it; without that call its writes are undone.
class SqlFrame {
public:
    SqlFrame();
    SqlFrame(const SqlFrame&) = delete;
    SqlFrame& operator=(const SqlFrame&) = delete;
    ~SqlFrame();

    // Throws a `FatalError` when the writes cannot be saved.
    void Commit();

private:
    friend class SqlConnection;

    // False outside a frame.
    static bool Join(SqlConnection& connection);
    static void Leave(SqlConnection& connection);

    std::vector<SqlConnection*> writers;
};
