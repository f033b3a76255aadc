// The typed table operations and the row cache, which must always hold what the table holds.

#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/DatabaseFixture.h"

using MetricsTypes::games;
using MetricsTypes::staff;
using testing::ElementsAre;

namespace {

class Rows : public DatabaseTest {
protected:
    DataManager& Metrics(bool caching) {
        // One save for each, so that both can run in one test.
        return Start(
            [caching](DataManager& manager) {
                manager.dataTypesNamespace = "MetricsTypes";
                manager.enableDataCaching = caching;
            },
            SqlAccess::Place::Persistent, caching ? "cached.bytes" : "plain.bytes");
    }

    // An id of 0 means that the row has none yet: adding then assigns one, while updating and
    // deleting refuse the row.
    static std::shared_ptr<staff> Staff(int type, int id = 0) {
        auto row = std::make_shared<staff>();
        row->id = id;
        row->staff_type = type;
        return row;
    }

    // "id:staff_type" of each row, in the order given.
    static std::vector<std::string> Listed(const std::vector<std::shared_ptr<staff>>& rows) {
        std::vector<std::string> listed;
        for (const auto& row : rows)
            listed.push_back(std::to_string(row->id) + ":" + std::to_string(row->staff_type));
        return listed;
    }

    // The cache and the table hold the same rows.
    static void ExpectAgreement(DataManager& manager) {
        // The cache lists rows in the order they were added, so its list is sorted before
        // comparing. That sort is by text and the query's is by number; they agree only while ids
        // have one digit, as "10:1" sorts before "2:1".
        std::vector<std::string> stored =
            Column(manager, "SELECT id || ':' || staff_type FROM staff ORDER BY id");
        std::vector<std::string> cached = Listed(manager.GetTableData<staff>());
        std::ranges::sort(cached);
        EXPECT_EQ(cached, stored);
    }
};

TEST_F(Rows, AddAssignsTheLargestIdPlusOne) {
    for (const bool caching : {false, true}) {
        DataManager& manager = Metrics(caching);
        EXPECT_EQ(manager.AddRowData(Staff(1)), 1);
        EXPECT_EQ(manager.AddRowData(Staff(2)), 2);
        EXPECT_EQ(manager.AddRowData(Staff(3)), 3);
        manager.DeleteRowData<staff>(3);
        // After row 3 is deleted the largest id is 2, so the next row gets 3 again. Anything that
        // still remembers the old id 3 would now find the new row.
        EXPECT_EQ(manager.AddRowData(Staff(4)), 3) << "the largest id comes back";
        manager.DeleteRowData(manager.GetRowData<staff>(2));
        // Rows 1 and 3 are left, so the next id is 3 + 1 = 4 and the free 2 is not filled.
        EXPECT_EQ(manager.AddRowData(Staff(5)), 4) << "a gap stays";
        // A row with its own id keeps it and hears of the largest one; the cache lists it last.
        EXPECT_EQ(manager.AddRowData(Staff(6, 2)), 4);
        if (caching) {
            EXPECT_THAT(Listed(manager.GetTableData<staff>()), ElementsAre("1:1", "3:4", "4:5", "2:6"));
        }
        // The largest id before this call is 4, and the result is 6, not 10: the row that brings
        // its own 9 does not push up the numbers given to the rows without one.
        EXPECT_EQ(manager.AddTableData<staff>({Staff(7), Staff(8, 9), Staff(9)}), 6);
        ExpectAgreement(manager);
    }
}

TEST_F(Rows, CachedRowsAreSharedAndFollowEveryWrite) {
    DataManager& manager = Metrics(true);
    for (const int type : {1, 2, 3}) manager.AddRowData(Staff(type));

    const auto courier = manager.GetRowData<staff>(2);
    EXPECT_EQ(courier, manager.GetRowData<staff>(2)) << "the cached object itself";
    // The caller holds the cached object, so this change shows in the cache at once, but the table
    // gets it only through UpdateRowData.
    courier->speed_level = 4;
    manager.UpdateRowData(courier);
    EXPECT_THAT(Listed(manager.GetTableData<staff>()), ElementsAre("1:1", "2:2", "3:3"));
    EXPECT_THAT(Column(manager, "SELECT speed_level FROM staff WHERE id = 2"), ElementsAre("4"));

    // A new object in place of the cached one keeps its place.
    manager.UpdateRowData(Staff(7, 1));
    EXPECT_THAT(Listed(manager.GetTableData<staff>()), ElementsAre("1:7", "2:2", "3:3"));

    // An id that the table lacks changes neither.
    manager.UpdateRowData(Staff(8, 42));
    // An unknown id is passed over silently, unlike an id of 0, which throws.
    manager.DeleteRowData<staff>(42);
    EXPECT_THAT(Listed(manager.GetTableData<staff>()), ElementsAre("1:7", "2:2", "3:3"));

    // A list handed out is the caller's own.
    auto list = manager.GetTableData<staff>();
    list.clear();
    EXPECT_EQ(manager.GetTableData<staff>().size(), 3u);
    ExpectAgreement(manager);

    // The result is used without a null check, which holds here because row 3 still has type 3.
    EXPECT_EQ(manager.Find<staff>([](const staff& row) { return row.staff_type == 3; })->id, 3);
    EXPECT_THAT(Listed(manager.FindAll<staff>([](const staff& row) { return row.id > 1; })),
                ElementsAre("2:2", "3:3"));
    manager.DeleteTableData<staff>(std::vector<int>{1, 3});
    EXPECT_THAT(Listed(manager.GetTableData<staff>()), ElementsAre("2:2"));
    ExpectAgreement(manager);

    // The next start fills the cache in id order.
    manager.AddRowData(Staff(5, 1));
    // Row 1 was added after row 2, so this run's cache lists 2 before 1; the next start reads them
    // back as 1, 2. Restart destroys the world and its managers, so the old reference must not be
    // used after it.
    Restart();
    EXPECT_THAT(Listed(Metrics(true).GetTableData<staff>()), ElementsAre("1:5", "2:2"));
}

TEST_F(Rows, RefusalsNameTheirCase) {
    for (const bool caching : {false, true}) {
        DataManager& manager = Metrics(caching);
        manager.AddRowData(Staff(1));
        try {
            manager.GetRowData<games>(5);
            FAIL() << "a missing row was found";
        } catch (const DataManagerException& error) {
            EXPECT_STREQ(error.what(), "No row with ID 5 in table games");
            EXPECT_EQ(error.rowID, 5);
        }
        // The flag starts at the opposite of the expected answer, so the check passes only if the
        // call really writes it. This form returns null for a missing row where the one above
        // throws.
        bool exists = true;
        EXPECT_EQ(manager.GetRowData<games>(5, exists), nullptr);
        EXPECT_FALSE(exists);
        EXPECT_NE(manager.GetRowData<staff>(1, exists), nullptr);
        EXPECT_TRUE(exists);

        const auto expectRefusal = [](const std::function<void()>& write, const char* message) {
            try {
                write();
                ADD_FAILURE() << "no refusal: " << message;
            } catch (const DataManagerException& error) {
                EXPECT_STREQ(error.what(), message);
            }
        };
        expectRefusal([&] { manager.UpdateRowData(Staff(2)); }, "Row data must have ID for updating");
        expectRefusal([&] { manager.DeleteRowData<staff>(0); }, "Row data must have ID for deleting");
        expectRefusal(
            [&] {
                // The rows are handled in order and without a rollback: row 1 is already deleted
                // when the second, which has no id, throws. A caller that catches the error must
                // expect part of the list to be gone.
                manager.DeleteTableData<staff>({Staff(1, 1), Staff(1)});
            },
            "Row data must have ID for deleting");
        EXPECT_THAT(Column(manager, "SELECT count(*) FROM staff"), ElementsAre("0"))
            << "the rows before it go";
    }
}

TEST_F(Rows, AReadOnlyManagerRefusesEveryWriteAndChangesNothing) {
    // An ordinary manager makes the file first, at version 1 and without variables. The read-only
    // one then asks for version 5 and a variable, which would bring a migration and a new table if
    // it could write.
    Metrics(false).AddRowData(Staff(1));
    Restart();
    DataManager& manager = Start(
        [](DataManager& metrics) {
            metrics.dataTypesNamespace = "MetricsTypes";
            metrics.dataBaseVersion = 5;
            metrics.isReadOnly = true;
            metrics.enableDataCaching = true;
            metrics.dataVariablesDeclaration = {{"money", 500}};
        },
        SqlAccess::Place::Persistent, "plain.bytes");
    const std::vector<std::function<void()>> writes = {
        [&] { manager.AddRowData(Staff(2)); },
        [&] { manager.AddTableData<staff>({Staff(2)}); },
        [&] { manager.UpdateRowData(manager.GetRowData<staff>(1)); },
        [&] { manager.UpdateTableData<staff>({}); },
        [&] { manager.DeleteRowData<staff>(1); },
        [&] { manager.DeleteTableData<staff>(std::vector<int>{1}); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "a read-only manager wrote";
        } catch (const DataManagerException& error) {
            EXPECT_STREQ(error.what(), "Database is readable only");
        }
    }
    EXPECT_THAT(Listed(manager.GetTableData<staff>()), ElementsAre("1:1"));
    // Start-up keeps to the same rule as the row calls: the stored version stays 1 although 5 was
    // asked for, and no table is made for the declared variable.
    EXPECT_EQ(manager.Info().Get("db_version").number, 1) << "no migration";
    EXPECT_FALSE(manager.Tables().contains("Variables"));
}

}  // namespace
