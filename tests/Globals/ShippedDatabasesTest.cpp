// The databases as the game opens them: the shipped design rows from a folder that no one may write to,
// and a save that is broken or held by another copy of the game.

#include <filesystem>

#include <sys/stat.h>

#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/DatabaseFixture.h"
#include "Platform/FatalError.h"
#include "Platform/Files.h"

namespace fs = std::filesystem;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

class ShippedDatabases : public DatabaseTest {
protected:
    // Opens the shipped design.db with the DictTypes records and with caching switched on.
    DataManager& Dictionary() {
        return Start(
            [](DataManager& manager) {
                manager.dataTypesNamespace = "DictTypes";
                manager.enableDataCaching = true;
            },
            SqlAccess::Place::Shipped, "design.db");
    }
};

// Reads every table into its record: each record's columns are those of its table, in order.
TEST_F(ShippedDatabases, EveryDesignTableReadsIntoItsRecord) {
    DataManager& manager = Dictionary();
    // The loop below visits only the listed types, so a record dropped from the list would go
    // unnoticed without this count.
    ASSERT_EQ(DictTypes::Types().size(), 17u);
    for (const RecordType* type : DictTypes::Types()) {
        // Stops the test here with the name of the table, before at() below could throw for a
        // missing one.
        ASSERT_TRUE(manager.Tables().contains(type->Name())) << type->Name();
        std::vector<std::string> stored;
        for (const auto& column : manager.Tables().at(type->Name()).columns) stored.push_back(column.name);
        std::vector<std::string> declared;
        for (const auto& field : type->Fields()) declared.push_back(field.name);
        // Compares length and order as well as names, so two swapped columns fail too.
        EXPECT_THAT(declared, ElementsAreArray(stored)) << type->Name();
    }
    for (int type = 1; type <= 7; ++type) {
        bool exists = false;
        // The second argument reports whether the row was found, so a gap anywhere in 1 to 7 shows
        // up with its number.
        manager.GetRowData<DictTypes::Worker_types>(type, exists);
        EXPECT_TRUE(exists) << "worker type " << type;
    }
    // Matching column names do not prove that values arrive, so a few rows are checked for text
    // and number fields that are really filled.
    const auto printer = manager.GetRowData<DictTypes::Technics>(5);
    EXPECT_FALSE(printer->pic.empty());
    EXPECT_GT(printer->speed_base, 0);
    EXPECT_FALSE(manager.GetRowData<DictTypes::Themes>(1)->one_star_features.empty());
    EXPECT_EQ(manager.GetRowData<DictTypes::Stuff>(3)->id, 3);
}

TEST_F(ShippedDatabases, OpenFromAFolderThatNoOneMayWriteTo) {
    TemporaryFolder install;
    CopyFile(devices.assetFolder + "/design.db", install / "design.db");
    // The file is made read-only first, then its folder, in which SQLite can then create no
    // journal beside the database. The copy has to be finished before both.
    chmod((install / "design.db").c_str(), 0444);
    chmod(install.Path().c_str(), 0555);
    // Must come before Start, which looks for the shipped file in this folder.
    devices.assetFolder = install.Path();

    // Not marked read-only, and of another version: it still only reads.
    DataManager& manager = Start(
        [](DataManager& dictionary) {
            dictionary.dataTypesNamespace = "DictTypes";
            dictionary.dataBaseVersion = 4;
        },
        SqlAccess::Place::Shipped, "design.db");
    EXPECT_TRUE(manager.IsReadOnly());
    EXPECT_FALSE(manager.GetTableData<DictTypes::Platforms>().empty());
    EXPECT_THROW(manager.AddRowData(std::make_shared<DictTypes::Logos>()), DataManagerException);
    // Ends the world and with it the open database, so that the count below sees what is left in
    // the folder after closing.
    world.reset();
    // One entry means design.db alone, with no side file next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(install.Path()), fs::directory_iterator()), 1);
    // Files can be deleted only from a folder that may be written to, so the permission returns
    // before the TemporaryFolder cleans up.
    chmod(install.Path().c_str(), 0755);
}

TEST_F(ShippedDatabases, WithoutHousekeepingAShippedDatabaseStillReads) {
    TemporaryFolder install;
    {
        // The inner block closes this connection before the folder loses its write permission. The
        // table made here is the only one in the file, so nothing records a version.
        SqlConnection made(install / "bare.db", SqlConnection::Access::ReadWrite);
        made.Execute("CREATE TABLE Logos ( id INTEGER PRIMARY KEY, prefab TEXT )");
        made.Execute("INSERT INTO Logos VALUES (1, 'Logo')");
    }
    chmod(install.Path().c_str(), 0555);
    devices.assetFolder = install.Path();

    DataManager& manager = Start([](DataManager& dictionary) { dictionary.dataTypesNamespace = "DictTypes"; },
                                 SqlAccess::Place::Shipped, "bare.db");
    // With no version stored, the manager reports 0 instead of failing.
    EXPECT_EQ(manager.Info().Get("db_version").number, 0);
    EXPECT_EQ(manager.GetRowData<DictTypes::Logos>(1)->prefab, "Logo");
    world.reset();
    chmod(install.Path().c_str(), 0755);
}

TEST_F(ShippedDatabases, ABrokenOrHeldSaveStopsTheGameWithItsName) {
    const std::string save = devices.folder / "metrics.bytes";
    const auto startMetrics = [&] {
        Start([](DataManager& manager) { manager.dataTypesNamespace = "MetricsTypes"; });
    };

    WriteFile(save, "These are not the bytes of a database, and they are long enough to show it.");
    // A plain try block is used because the message must be checked as well: it has to contain the
    // path of the save.
    try {
        startMetrics();
        FAIL() << "a broken save opened";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr(save));
    }
    // The failed start must leave the player's file byte for byte as it was, not replace it with a
    // new database.
    EXPECT_EQ(ReadFile(save), "These are not the bytes of a database, and they are long enough to show it.");

    // With the broken file gone, the restarted game creates a proper save, which the manager then
    // holds open for the rest of the test.
    fs::remove(save);
    Restart();
    startMetrics();
    const std::string before = ReadFile(save);
    // A second copy of the game on the same save.
    SqlConnection* second = nullptr;
    // When the constructor throws, the assignment never happens, so second stays null and the
    // delete below does nothing. Should the open succeed, the delete closes that connection.
    EXPECT_THROW(second = new SqlConnection(save, SqlConnection::Access::ReadWrite), FatalError);
    delete second;
    EXPECT_EQ(ReadFile(save), before);
}

TEST_F(ShippedDatabases, AWriteThatCannotBeSavedStopsTheGame) {
    DataManager& manager = Start([](DataManager& metrics) { metrics.dataTypesNamespace = "MetricsTypes"; });
    // As a full disk: no page more than the file has.
    const std::string pages = Column(manager, "PRAGMA page_count").front();
    // The limit belongs to a connection, not to the file, so it must be set on the one that the
    // manager writes through.
    Sql(manager).Execute("PRAGMA max_page_count = " + pages);
    auto game = std::make_shared<MetricsTypes::games>();
    // Even at SQLite's largest page size of 65,536 bytes this text needs more than one page, so
    // the file would have to grow.
    game->game_name = std::string(100'000, 'x');
    try {
        // The failure must come out of this call itself; a normal return would tell the game that
        // the row was kept.
        manager.AddRowData(game);
        FAIL() << "a write beyond the disk was kept";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("metrics.bytes"));
    }
}

}  // namespace
