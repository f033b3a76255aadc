/*
 * Tracks the one open frame in `current` and the connections that have written during it, which
 * are later committed or rolled back.
 */
#include "Platform/Sql/SqlFrame.h"

#include "Platform/Sql/SqlConnection.h"

namespace {

SqlFrame* current = nullptr;

}  // namespace

SqlFrame::SqlFrame() {
    if (current) throw std::logic_error("A frame is open already");
    current = this;
}

SqlFrame::~SqlFrame() {
    for (SqlConnection* writer : writers) writer->RollBack("ROLLBACK");
    current = nullptr;
}

void SqlFrame::Commit() {
    // A connection leaves the list only after its commit succeeds, so if one throws, the
    // destructor rolls back that one and those still waiting.
    for (; !writers.empty(); writers.pop_back()) writers.back()->Commit();
}

bool SqlFrame::Join(SqlConnection& connection) {
    if (current) current->writers.push_back(&connection);
    return current != nullptr;
}

void SqlFrame::Leave(SqlConnection& connection) {
    if (current) std::erase(current->writers, &connection);
}
