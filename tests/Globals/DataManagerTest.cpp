// The manager's start: housekeeping, variables and the migration of the tables.

#include <cmath>

#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/DatabaseFixture.h"
#include "Globals/RecordNamespaces.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A table in two versions: the second drops `b`, adds `c`, and no longer has `extra`.
namespace Before {
struct items : DataType {
    int a = 0;
    std::string b;
    // The description is built on the first call and stays at one address for the whole run, so
    // the namespaces can hold pointers to it.
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<items>("items", {{"id", &items::id}, {"a", &items::a}, {"b", &items::b}});
        return type;
    }
};
struct extra : DataType {
    int x = 0;
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<extra>("extra", {{"id", &extra::id}, {"x", &extra::x}});
        return type;
    }
};
}  // namespace Before

namespace After {
// It shares the table name "items" with the struct in Before, so starting with one namespace after
// the other makes the manager change that table instead of adding a second one.
struct items : DataType {
    int a = 0;
    int c = 0;
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<items>("items", {{"id", &items::id}, {"a", &items::a}, {"c", &items::c}});
        return type;
    }
};
// SQLite keeps names that begin so for itself, so the table cannot be made.
struct sqlite_refused : DataType {
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<sqlite_refused>("sqlite_refused", {{"id", &sqlite_refused::id}});
        return type;
    }
};
}  // namespace After

// Registers the record sets under the names that dataTypesNamespace selects, before any manager
// starts. Going from one set to another over the same save stands for a new release of the game.
// "Refused" joins a table that can be migrated with one that cannot, to show whether work on the
// first is undone.
class Migration : public DatabaseTest {
protected:
    Migration() {
        RecordNamespaces::Add("Before", {&Before::items::Record(), &Before::extra::Record()});
        RecordNamespaces::Add("After", {&After::items::Record()});
        RecordNamespaces::Add("Refused", {&After::items::Record(), &After::sqlite_refused::Record()});
    }

    DataManager& StartAt(const std::string& nameSpace, int version) {
        return Start([&](DataManager& manager) {
            manager.dataTypesNamespace = nameSpace;
            manager.dataBaseVersion = version;
            // The declared 7 differs from the 99 that SaveBefore stores, so reading 99 later
            // proves that the stored value survived.
            manager.dataVariablesDeclaration = {{"kept", 7}};
        });
    }

    // Version 1 with rows 1 and 2 of `items`, one of `extra`, and a stored variable.
    void SaveBefore() {
        DataManager& manager = StartAt("Before", 1);
        for (const int a : {10, 20}) {
            auto row = std::make_shared<Before::items>();
            row->a = a;
            row->b = "gone";
            manager.AddRowData(row);
        }
        manager.AddRowData(std::make_shared<Before::extra>());
        manager.SetVariable("kept", 99);
        // The save is left closed, so each test begins with a fresh start over it and must fetch
        // its own manager.
        Restart();
    }
};

TEST_F(DatabaseTest, ANewSaveGetsEveryTableAndTheDeclaredVariables) {
    DataManager& manager = Start([](DataManager& metrics) {
        metrics.dataTypesNamespace = "MetricsTypes";
        metrics.dataBaseVersion = 3;
        metrics.enableDataCaching = true;
        metrics.dataVariablesDeclaration = MetricsTypes::SavedVariables();
    });

    EXPECT_EQ(manager.Info().Get("db_version").number, 3);
    for (const RecordType* type : MetricsTypes::Types()) EXPECT_TRUE(manager.Tables().contains(type->Name()));
    EXPECT_TRUE(manager.Tables().contains("Variables"));
    // SQLite makes this table itself once a table uses AUTOINCREMENT, so it appears in the list
    // though no record describes it.
    EXPECT_TRUE(manager.Tables().contains("sqlite_sequence"));
    EXPECT_EQ(manager.GetVariable("money").number, 1700);
    EXPECT_EQ(manager.GetVariable("free_coins_time").text, "0");
    // The count shows that each declared variable was stored once and that nothing else was added.
    EXPECT_THAT(Column(manager, "SELECT count(*) FROM Variables"),
                ElementsAre(std::to_string(MetricsTypes::SavedVariables().size())));
    // The record's columns are the table's, in order.
    std::vector<std::string> columns;
    for (const auto& column : manager.Tables().at("workers").columns) columns.push_back(column.name);
    EXPECT_THAT(columns, ElementsAre("id", "worker_dict_id", "photo", "status", "deadline", "food_id"));
}

// Starts twice over one save with different declarations. "money" is in both and keeps its stored
// 12345 over the declared 500, "old" is missing from the second and is deleted, and "new" is added
// with its declared text.
TEST_F(DatabaseTest, TheDeclarationDecidesWhichVariablesAreKept) {
    Start([](DataManager& manager) {
        manager.dataTypesNamespace = "MetricsTypes";
        manager.dataVariablesDeclaration = {{"money", 500}, {"old", 1}};
    }).SetVariable("money", 12345);
    Restart();

    DataManager& manager = Start([](DataManager& later) {
        later.dataTypesNamespace = "MetricsTypes";
        later.dataVariablesDeclaration = {{"money", 500}, {"new", 0, "fresh"}};
    });
    EXPECT_EQ(manager.GetVariable("money").number, 12345);
    EXPECT_EQ(manager.GetVariable("new").text, "fresh");
    EXPECT_THAT(Column(manager, "SELECT name FROM Variables"), UnorderedElementsAre("money", "new"));
}

TEST_F(DatabaseTest, WholeNumbersStayExactAndOldSavesReadAsBefore) {
    DataManager& manager = Start([](DataManager& metrics) {
        metrics.dataTypesNamespace = "MetricsTypes";
        metrics.dataVariablesDeclaration = {{"money", 0}};
    });
    // As an earlier version wrote them: through a 32-bit float.
    Sql(manager).Execute("INSERT INTO Variables (name, number) VALUES ('step', ?), ('big', ?)",
                         {static_cast<double>(0.1f), static_cast<double>(16777217.0f)});
    manager.SetVariable("money", 16'777'217);
    // This is above 2147483647, the largest signed 32-bit number, and a float would round it as
    // well, so it comes back exactly only if every step keeps the full width.
    manager.SetVariable("id", int64_t{3'000'000'017});
    manager.SetVariable("half", 2.5f);
    manager.SetVariable("on", true);
    Restart();

    // Nothing is declared here, and the stored variables stay readable: an empty declaration does
    // not clear the table as a differing one does.
    DataManager& later = Start([](DataManager& metrics) { metrics.dataTypesNamespace = "MetricsTypes"; });
    EXPECT_EQ(later.GetVariable("money").number, 16'777'217);
    EXPECT_EQ(later.GetVariable("id").number, 3'000'000'017);
    EXPECT_EQ(later.GetVariable("half").number, 2.5);
    EXPECT_EQ(later.GetVariable("on").number, 1);
    // The stored number is the double nearest to 0.1f, not to 0.1, so it equals 0.1f only after it
    // is narrowed back to float.
    EXPECT_EQ(static_cast<float>(later.GetVariable("step").number), 0.1f);
    EXPECT_EQ(later.GetVariable("big").number, 16'777'216);
}

TEST_F(DatabaseTest, VariablesAreCachedAndTheirNamesAreNeverPartOfTheStatement) {
    DataManager& manager = Start([](DataManager& metrics) {
        metrics.dataTypesNamespace = "MetricsTypes";
        metrics.enableDataCaching = true;
        metrics.dataVariablesDeclaration = {{"money", 500}};
    });
    // The apostrophe would end a quoted SQL string early, so this name works only when it is bound
    // as a parameter.
    const std::string quoted = "it's";
    manager.SetVariable(quoted, std::string(R"({"a": 1})"));
    // Each call sets only the part that fits its type: the number becomes 4, while the text and
    // the node read from it keep the JSON of the call before.
    manager.SetVariable(quoted, 4);
    const DataVariable read = manager.GetVariable(quoted);
    EXPECT_EQ(read.number, 4);
    EXPECT_EQ(read.text, R"({"a": 1})");  // a number leaves the text as it was
    EXPECT_EQ(read.node["a"].AsInt(), 1);
    EXPECT_EQ(read.id, 0);

    // Read once, then answered from memory.
    EXPECT_EQ(manager.GetVariable("money").number, 500);
    // This write goes past the manager, so the cache does not hear of it and still answers 500.
    // With caching on, variables have to be changed through SetVariable.
    Sql(manager).Execute("UPDATE Variables SET number = 1 WHERE name = 'money'");
    EXPECT_EQ(manager.GetVariable("money").number, 500);

    try {
        // Put into the statement as text, this name would make the condition true for every row
        // and return some variable; as a bound value it matches none, and the call throws.
        manager.GetVariable("x' OR '1' = '1");
        FAIL() << "a missing variable was found";
    } catch (const DataManagerException& error) {
        EXPECT_STREQ(error.what(), "Variable with name 'x' OR '1' = '1' is not exists");
    }
    // A null text is refused with the manager's own exception.
    EXPECT_THROW(manager.SetVariable("x", static_cast<const char*>(nullptr)), DataManagerException);
}

TEST_F(DatabaseTest, AVariablesTableMadeWithoutAMigrationIsUsableAtOnce) {
    Start([](DataManager& manager) { manager.dataTypesNamespace = "MetricsTypes"; });
    Restart();
    // The version matches, so no migration follows the making of the table.
    DataManager& manager = Start([](DataManager& metrics) {
        metrics.dataTypesNamespace = "MetricsTypes";
        metrics.dataVariablesDeclaration = {{"money", 500}};
    });
    // GetVariable throws when the manager's list of tables lacks Variables, so a table made during
    // this start must be in that list by now.
    EXPECT_EQ(manager.GetVariable("money").number, 500);
}

TEST_F(DatabaseTest, StartUpRefusals) {
    // A missing namespace is reported in the log and does not throw out of Start.
    Start([](DataManager&) {});
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Namespace of data types required")));

    // No variables are declared, so no Variables table is made, and reading one names the missing
    // table, not the missing variable.
    DataManager& manager = Start([](DataManager& metrics) { metrics.dataTypesNamespace = "MetricsTypes"; });
    try {
        manager.GetVariable("money");
        FAIL() << "a database without variables had one";
    } catch (const DataManagerException& error) {
        EXPECT_STREQ(error.what(), "Table Variables is not detected");
    }
}

TEST_F(Migration, KeepsTheRowsAndTheSharedColumns) {
    SaveBefore();
    // Goes up to version 2 and back down to 1. A lower number starts a migration as well, so any
    // difference from the stored version counts.
    for (const auto& [nameSpace, version] : {std::pair{"After", 2}, std::pair{"Before", 1}}) {
        DataManager& manager = StartAt(nameSpace, version);
        EXPECT_EQ(manager.Info().Get("db_version").number, version);
        EXPECT_THAT(Column(manager, "SELECT a FROM items ORDER BY id"), ElementsAre("10", "20")) << nameSpace;
        EXPECT_EQ(manager.GetVariable("kept").number, 99);
        Restart();
    }
    DataManager& manager = StartAt("After", 2);
    // The new column is NULL in rows that were moved over, not the 0 that the record's field
    // starts with; ifnull makes that visible. The ids are kept too.
    EXPECT_THAT(Column(manager, "SELECT id || ':' || ifnull(c, 'empty') FROM items ORDER BY id"),
                ElementsAre("1:empty", "2:empty"));
    // A table without a class goes; the version went down and up again, and `b` with it.
    EXPECT_FALSE(manager.Tables().contains("extra"));
    EXPECT_FALSE(manager.Tables().contains("Old_items"));
    EXPECT_THAT(Column(manager, "SELECT count(*) FROM pragma_table_info('items') WHERE name = 'b'"),
                ElementsAre("0"));
}

TEST_F(Migration, ThatFailsChangesNothingAndRunsAgain) {
    SaveBefore();
    // A failed migration goes to the log and Start still returns a manager. The stored version
    // stays 1, and that difference makes the next start try again.
    DataManager& failed = StartAt("Refused", 2);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("sqlite_")));
    EXPECT_EQ(failed.Info().Get("db_version").number, 1);
    // Column `b` exists only in the old form of the table, so reading "10gone" proves that the
    // form came back along with the rows.
    EXPECT_THAT(Column(failed, "SELECT a || b FROM items ORDER BY id"), ElementsAre("10gone", "20gone"));
    // No half-made table may remain. The names sort by byte value, so the capital V comes before
    // the underscore, and that before the small letters.
    EXPECT_THAT(Column(failed, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                ElementsAre("Variables", "_db_info", "extra", "items", "sqlite_sequence"));
    Restart();

    DataManager& manager = StartAt("After", 2);
    EXPECT_THAT(Column(manager, "SELECT a FROM items ORDER BY id"), ElementsAre("10", "20"));
}

TEST_F(Migration, RescuesTheRowsOfAnEarlierVersionsInterruptedMigration) {
    SaveBefore();
    {
        DataManager& manager = StartAt("Before", 1);
        // Leaves the save as an interrupted migration would: the rows are in Old_items and there
        // is no items table. The start just before has the stored version, so it does not migrate
        // anything itself.
        Sql(manager).Execute("ALTER TABLE items RENAME TO Old_items");
        Restart();
    }
    DataManager& manager = StartAt("After", 2);
    // The rows can only have come from Old_items, which may be dropped only once they are copied.
    EXPECT_THAT(Column(manager, "SELECT a FROM items ORDER BY id"), ElementsAre("10", "20"));
    EXPECT_FALSE(manager.Tables().contains("Old_items"));
}

}  // namespace
