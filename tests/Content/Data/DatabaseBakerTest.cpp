/*
 * Runs the baker as a separate program on small broken sources, and calls the CSV reader directly
 * for the rules of quoting. A broken source must give a failing exit status, an error that names
 * its file and line, and an untouched earlier database.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Content/Data/Workbench.h"
#include "bake/Common/Csv.h"
#include "bake/Common/Files.h"

namespace {

namespace fs = std::filesystem;

using DatabaseBaker = Workbench;

TEST_F(DatabaseBaker, AMalformedRowFailsWithItsFileAndLineAndLeavesTheOldDatabase) {
    const struct {
        const char* file;
        const char* content;
        int line;
    } cases[] = {
        {"design/Foods.csv", "id,name:text\n1,Tea\n2\n", 3},
        {"design/Foods.csv", "# Comments count as lines.\nid,price\n\n1,12x\n", 4},
        {"design/Foods.csv", "id,price\n1,3000000000\n", 2},
        {"design/Foods.csv", "id,price\n1,5\n1,6\n", 3},
        {"design/Foods.csv", "id,name:text\n1,\"Tea\n", 2},
        {"texts/Food.csv", "id,English,Russian\n1,Tea,\n", 2},
        {"texts/Food.csv", "id,English,Elvish\n1,Tea,Tea\n", 1},
        {"texts/Generic/Menu.csv", "key,English\nplay,Play\nplay,Start\n", 3},
    };
    for (const auto& [file, content, line] : cases) {
        SCOPED_TRACE(content);
        fs::remove_all(folder / "sources");
        fs::create_directories(folder / "sources/design");
        fs::create_directories(folder / "sources/texts/Generic");
        WriteFile(folder / "sources" / file, content);
        // The first folder of the path names the database: "design/Foods.csv" belongs to
        // "design.db".
        const fs::path database = folder / fs::path(file).begin()->string().append(".db");
        WriteFile(database, "old");

        const auto command =
            fmt::format("'{0}' '{1}/sources' '{1}' 2>'{1}/log'", DATABASE_BAKER, folder.string());
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(ReadFile(folder / "log"), testing::HasSubstr(fmt::format("{}:{}: error", file, line)));
        EXPECT_EQ(ReadFile(database), "old");
    }
}

TEST_F(DatabaseBaker, QuotedCellsKeepTheirCommasAndQuotes) {
    // A doubled quote inside quotes stands for one. A quoted empty cell and a bare one both read
    // as empty, and the carriage return stays out of the last cell.
    WriteFile(folder / "rows.csv", "a,b,c\r\n\"Yes, \"\"boss\"\"\",\"\",\r\n");
    const std::map<std::string, std::string> cells = {{"a", "Yes, \"boss\""}, {"b", ""}, {"c", ""}};
    EXPECT_EQ(Csv::Read(folder / "rows.csv").rows.at(0).cells, cells);
}

}  // namespace
