/*
 * Brings a SQLite database into line with the record classes at creation, then serves reads and
 * writes of rows and named variables. `OnCreate` runs its steps in a fixed order, since later ones
 * rely on the `tables` map and the housekeeping row that earlier ones left. After that, the
 * header's templates call helpers that take a `RecordType` and know nothing of the concrete row
 * class. `TableRows` and `Row` try `cache` first and fall back to SQL. Writes go to SQL first and
 * touch `cache` afterwards, so a statement that throws leaves the cache as it was.
 */
#include "Globals/DataManager.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "Globals/SqlAccess.h"
#include "Globals/Utils/Utils.h"
#include "Platform/Sql/SqlConnection.h"

namespace {

// `IF NOT EXISTS` lets this run at each start on a writable connection. `name` carries no UNIQUE
// constraint, so the lookup by name adds `LIMIT 1`.
constexpr const char* createInfo =
    "CREATE TABLE IF NOT EXISTS _db_info ( name TEXT, number INTEGER, text TEXT )";
// There is no `IF NOT EXISTS` here, so it may run just when the detection found no such table.
// `AUTOINCREMENT` makes SQLite keep its own table `sqlite_sequence`, which `Migrate` has to spare.
constexpr const char* createVariables =
    "CREATE TABLE Variables ( id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, number INTEGER, text TEXT )";
constexpr const char* versionRow = "db_version";

// The number as a statement takes it: whole numbers bind as such, so that none passes through rounding.
SqlValue NumberValue(double number) {
    if (number == static_cast<double>(static_cast<int64_t>(number)) && number >= -9.2e18 &&
        number <= 9.2e18) {
        // 3.0 equals its truncated value and is bound as the integer 3; 2.5 differs from 2 and is
        // bound as a double below.
        return int64_t{static_cast<int64_t>(number)};
    }
    return number;
}

// An empty text is bound as a default-constructed `SqlValue`, the same as the `{}` in the inserts
// of the version row, and not as a zero-length string.
SqlValue TextValue(const std::string& text) { return text.empty() ? SqlValue() : SqlValue(text); }

}  // namespace

// --- _db_info ---

DataManager::_db_info DataManager::DBInfo::Get(const std::string& name) const {
    // Without the table the query would fail, so the flag answers first. It is also false before
    // the start, when this returns the empty row instead of throwing as `Sql()` would.
    if (!manager.hasInfo) return {};
    const SqlRows found = manager.Sql().Query("SELECT * FROM _db_info WHERE name = ? LIMIT 1", {name});
    if (found.rows.empty()) return {};
    const auto& cells = found.rows.front();
    return {TextOf(cells[found.IndexOf("name")]), NumberOf(cells[found.IndexOf("number")]),
            TextOf(cells[found.IndexOf("text")])};
}

// This is an update alone: a name that has no row in the table stays without one, and the caller
// is not told.
void DataManager::DBInfo::Set(const std::string& name, double number) {
    manager.Sql().Execute("UPDATE _db_info SET number = ? WHERE name = ?", {NumberValue(number), name});
}

void DataManager::DBInfo::Set(const std::string& name, const std::string& text) {
    manager.Sql().Execute("UPDATE _db_info SET text = ? WHERE name = ?", {TextValue(text), name});
}

// --- Start ---

DataManager::DataManager() : dbInfo(*this) {}

// Until `OnCreate` has set `sqlite`, the flag alone decides.
bool DataManager::IsReadOnly() const { return isReadOnly || (sqlite && sqlite->IsReadOnly()); }

// Turns a call that comes before `OnCreate` into an exception instead of a null dereference.
SqlConnection& DataManager::Sql() const {
    if (!sqlite) throw DataManagerException("The database manager has not started");
    return *sqlite;
}

// `KeepHousekeeping` sets `hasInfo`, without which `Migrate` would read version 0. `DetectTables`
// fills the map that the steps after it consult. `FillCaches` comes last because a migration
// rebuilds the tables that it reads.
void DataManager::OnCreate() {
    if (dataTypesNamespace.empty()) throw DataManagerException("Namespace of data types required");
    sqlite = &Owner().Require<SqlAccess>().Connection();
    KeepHousekeeping();
    DetectTables();
    if (!IsReadOnly()) {
        SynchroniseVariables();
        Migrate();
    }
    if (enableDataCaching) FillCaches();
}

// The test is on the connection, not on `isReadOnly`: with just that flag set, the housekeeping
// table is still created.
void DataManager::KeepHousekeeping() {
    // A database opened read-only cannot take the table; the shipped ones carry it from the bake, and
    // without it the stored version reads as 0.
    if (sqlite->IsReadOnly()) {
        hasInfo = !sqlite->Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '_db_info'")
                       .rows.empty();
        return;
    }
    sqlite->Execute(createInfo);
    hasInfo = true;
    sqlite->Transaction([this] {
        // Only an empty table is seeded. Version 0 differs from the default `dataBaseVersion` of
        // 1, so a new database goes through `Migrate` at its first start and gets its tables
        // there.
        if (sqlite->Query("SELECT * FROM _db_info").rows.empty()) {
            sqlite->Execute("INSERT INTO _db_info (name, number, text) VALUES (?, ?, ?)",
                            {versionRow, int64_t{0}, {}});
        }
    });
}

// Builds the listing aside and puts it in place at the end, so a query that throws leaves `tables`
// as it was. Statements that change the schema do not update the map, hence the repeated calls
// after them.
void DataManager::DetectTables() {
    std::map<std::string, Table> detected;
    const SqlRows found = sqlite->Query("SELECT name FROM sqlite_master WHERE type = 'table'");
    for (const auto& cells : found.rows) {
        Table table{TextOf(cells[0])};
        // Kept out of `tables`, so the loop in `Migrate` that drops unknown tables never meets it.
        if (table.name == "_db_info") continue;
        const SqlRows listing = sqlite->Query("PRAGMA table_info ( " + QuoteName(table.name) + " )");
        for (const auto& column : listing.rows) {
            table.columns.push_back({TextOf(column[listing.IndexOf("name")]),
                                     TextOf(column[listing.IndexOf("type")]),
                                     TruncateToInt(NumberOf(column[listing.IndexOf("notnull")])),
                                     TruncateToInt(NumberOf(column[listing.IndexOf("pk")]))});
        }
        // The subscript copies the name as its key before the move assignment empties `table`.
        detected[table.name] = std::move(table);
    }
    tables = std::move(detected);
}

// Aligns the names in `Variables` with the declaration, not the values. With a and b stored, and b
// and c declared, c is inserted with its declared number and text, b keeps what it holds, and a is
// deleted.
void DataManager::SynchroniseVariables() {
    // Without this return, an empty declaration would make the loop below delete the stored
    // variables.
    if (dataVariablesDeclaration.empty()) return;
    if (!tables.contains("Variables")) {
        sqlite->Execute(createVariables);
        // Usable at once, whether or not a migration follows.
        DetectTables();
    }
    const Rows stored = DataVariable::Record().Read(sqlite->Query("SELECT * FROM Variables"));
    sqlite->Transaction([&] {
        std::set<std::string> declared;
        for (const DataVariableInitializer& declaration : dataVariablesDeclaration) {
            declared.insert(declaration.name);
            const bool present = std::ranges::any_of(stored, [&](const auto& row) {
                return static_cast<const DataVariable&>(*row).name == declaration.name;
            });
            if (!present) {
                sqlite->Execute(
                    "INSERT INTO Variables (name, number, text) VALUES (?, ?, ?)",
                    {declaration.name, NumberValue(declaration.number), TextValue(declaration.text)});
            }
        }
        for (const auto& row : stored) {
            const std::string& name = static_cast<const DataVariable&>(*row).name;
            if (!declared.contains(name)) sqlite->Execute("DELETE FROM Variables WHERE name = ?", {name});
        }
    });
}

// Rebuilds the table of each record class: the old one is renamed aside, a new one created, the
// shared columns copied over and the old one dropped. Tables that belong to no class go too.
void DataManager::Migrate() {
    // Any difference counts, so a lower `dataBaseVersion` migrates as well. A missing version row
    // reads as 0.
    if (TruncateToInt(dbInfo.Get(versionRow).number) == dataBaseVersion) return;
    const std::vector<const RecordType*> types = Mega::Utils::GetTypesInNamespace(dataTypesNamespace);
    // All or nothing: a migration cut short leaves the tables as they were, and runs again at the next start.
    sqlite->Transaction([&] {
        std::set<std::string> classNames;
        for (const RecordType* type : types) {
            const std::string& name = type->Name();
            classNames.insert(name);
            // Left by an interrupted migration of an earlier version, it holds the rows that the table lost.
            const std::string leftOver = "Old_" + name;
            // Each source with the columns that the detection found in it.
            std::vector<std::pair<std::string, const Table*>> sources;
            if (const auto held = tables.find(name); held != tables.end()) {
                // The pointer leads into `tables`, so that map must stay unchanged until the
                // transaction is over; the new detection therefore runs after it.
                sources.emplace_back("Moved_" + name, &held->second);
                // The name has to be free before `CreateTable` can use it again.
                sqlite->Execute("ALTER TABLE " + QuoteName(name) + " RENAME TO " +
                                QuoteName(sources.back().first));
            }
            if (const auto left = tables.find(leftOver); left != tables.end())
                sources.emplace_back(leftOver, &left->second);
            CreateTable(name, types);
            for (const auto& [source, old] : sources) {
                std::vector<std::string> shared;
                for (const Column& column : old->columns) {
                    // With old columns id, name, price and record fields id, name, pic, the list
                    // becomes id, name: price is lost with the old table, and pic is left out of
                    // the INSERT.
                    if (type->FieldNamed(column.name)) shared.push_back(QuoteName(column.name));
                }
                if (!shared.empty()) {
                    // Sources run in the order they were added, the table's own rows first. With
                    // ids 1 and 2 there and 2 and 3 left over, the result is 1 and 2 from the
                    // table and 3 from the left-over one.
                    const std::string list = fmt::format("{}", fmt::join(shared, ", "));
                    // The table's own rows win over those left over.
                    sqlite->Execute(fmt::format("{} INTO {} ({}) SELECT {} FROM {}",
                                                source == leftOver ? "INSERT OR IGNORE" : "INSERT OR REPLACE",
                                                QuoteName(name), list, list, QuoteName(source)));
                }
                sqlite->Execute("DROP TABLE " + QuoteName(source));
            }
        }
        for (const auto& [name, table] : tables) {
            // These were already dropped as a source above, and a second DROP would fail and undo
            // the migration. "Old_Rooms" is tested as "Rooms", the 4 being the length of the
            // prefix.
            const bool gone = name.starts_with("Old_") && classNames.contains(name.substr(4));
            // SQLite refuses to drop `sqlite_sequence`, and `Variables` has no record class in the
            // namespace to vouch for it.
            if (!classNames.contains(name) && !gone && name != "Variables" && name != "sqlite_sequence") {
                sqlite->Execute("DROP TABLE " + QuoteName(name));
            }
        }
        // Written in the same transaction as the rebuilt tables, so that version and layout change
        // together or not at all.
        sqlite->Execute("UPDATE _db_info SET number = ? WHERE name = ?",
                        {int64_t{dataBaseVersion}, versionRow});
        // A housekeeping table without its version row gets one, or every start would migrate again.
        if (sqlite->ChangedRows() == 0) {
            sqlite->Execute("INSERT INTO _db_info (name, number, text) VALUES (?, ?, ?)",
                            {versionRow, int64_t{dataBaseVersion}, {}});
        }
    });
    DetectTables();
}

void DataManager::CreateTable(const std::string& name, const std::vector<const RecordType*>& types) {
    // `Migrate` passes names taken from this same list, so there the search succeeds.
    const auto type = std::ranges::find(types, name, &RecordType::Name);
    if (type == types.end()) throw DataManagerException("Unknown data type '" + name + "'");
    sqlite->Execute((*type)->CreateStatement());
}

// Whether `cache` has an entry decides later whether a table is served from memory. A detected
// table without a record class gets none.
void DataManager::FillCaches() {
    const std::vector<const RecordType*> types = Mega::Utils::GetTypesInNamespace(dataTypesNamespace);
    for (const auto& [name, table] : tables) {
        if (name == "Variables") {
            // Starts empty and fills as variables are read or written, whereas the record tables
            // are loaded whole.
            cache[name] = {};
        } else if (const auto type = std::ranges::find(types, name, &RecordType::Name); type != types.end()) {
            ResetDataTableCache(**type);
        }
    }
}

// --- Variables ---

std::shared_ptr<DataVariable> DataManager::FindVariable(const std::string& name) {
    // Reads past the cache, so that `StoreVariable` starts from what the database holds.
    const Rows found =
        DataVariable::Record().Read(Sql().Query("SELECT * FROM Variables WHERE name = ? LIMIT 1", {name}));
    return found.empty() ? nullptr : std::static_pointer_cast<DataVariable>(found.front());
}

DataVariable DataManager::GetVariable(const std::string& name) {
    if (!tables.contains("Variables")) throw DataManagerException("Table Variables is not detected");
    std::shared_ptr<DataVariable> taken;
    const auto cached = cache.find("Variables");
    if (cached != cache.end()) {
        for (const auto& row : cached->second) {
            if (static_cast<const DataVariable&>(*row).name == name) {
                taken = std::static_pointer_cast<DataVariable>(row);
                break;
            }
        }
    }
    // A miss in the cache proves nothing, since that list is partial; the database has the last
    // word.
    if (!taken) {
        taken = FindVariable(name);
        if (!taken) throw DataManagerException("Variable with name '" + name + "' is not exists");
        if (cached != cache.end()) cached->second.push_back(taken);
    }
    DataVariable copy;
    copy.name = taken->name;
    copy.number = taken->number;
    copy.text = taken->text;
    // Parsed anew at each call and into the copy, so a caller may change `node` without touching
    // the cached row.
    if (!copy.text.empty()) copy.node = Json::Parse(copy.text);
    return copy;
}

void DataManager::SetVariable(const std::string& name, const char* value) {
    // Checked before the pointer becomes a `std::string`, which must not be built from null.
    if (!value) throw DataManagerException("Unknown variable type 'null'");
    StoreText(name, value);
}

// `node` is not written: a change made there has to be put into `text` first.
void DataManager::SetVariable(const DataVariable& var) {
    StoreVariable(var.name, [&](DataVariable& row) {
        row.number = var.number;
        row.text = var.text;
    });
}

void DataManager::StoreNumber(const std::string& name, double number) {
    StoreVariable(name, [&](DataVariable& row) { row.number = number; });
}

void DataManager::StoreText(const std::string& name, const std::string& text) {
    StoreVariable(name, [&](DataVariable& row) { row.text = text; });
}

// Reads the stored row, lets `put` change it, and writes both columns back. That is how setting
// the number keeps the text. A name not yet stored gets a new row, with the defaults in the column
// that `put` leaves alone.
void DataManager::StoreVariable(const std::string& name, const std::function<void(DataVariable&)>& put) {
    if (!tables.contains("Variables")) throw DataManagerException("Table Variables is not detected");
    std::shared_ptr<DataVariable> row = FindVariable(name);
    const bool found = row != nullptr;
    if (!found) {
        row = std::make_shared<DataVariable>();
        row->name = name;
    }
    put(*row);
    if (found) {
        sqlite->Execute("UPDATE Variables SET number = ?, text = ? WHERE name = ?",
                        {NumberValue(row->number), TextValue(row->text), name});
    } else {
        sqlite->Execute("INSERT INTO Variables (number, text, name) VALUES (?, ?, ?)",
                        {NumberValue(row->number), TextValue(row->text), name});
    }
    CacheVariable(*row);
}

void DataManager::CacheVariable(const DataVariable& row) {
    const auto cached = cache.find("Variables");
    // No entry means that variables are not cached, and none is created here.
    if (cached == cache.end()) return;
    auto copy = std::make_shared<DataVariable>(row);
    for (auto& held : cached->second) {
        if (static_cast<const DataVariable&>(*held).name == row.name) {
            held = std::move(copy);
            return;
        }
    }
    cached->second.push_back(std::move(copy));
}

// --- Rows ---

DataManager::Rows* DataManager::CacheOf(const RecordType& type) {
    // Null sends the caller to the database: caching is off, or the table had no entry when the
    // caches were filled.
    if (!enableDataCaching) return nullptr;
    const auto found = cache.find(type.Name());
    return found == cache.end() ? nullptr : &found->second;
}

void DataManager::RefuseWrites() const {
    if (IsReadOnly()) throw DataManagerException("Database is readable only");
}

// The returned list is a copy, so adding to it or erasing from it leaves the cache alone, though
// the row objects are shared.
DataManager::Rows DataManager::TableRows(const RecordType& type) {
    if (const Rows* cached = CacheOf(type)) return *cached;
    return type.Read(Sql().Query("SELECT * FROM " + QuoteName(type.Name())));
}

std::shared_ptr<DataType> DataManager::Row(const RecordType& type, int rowID) {
    // A cached list counts as complete: an id missing from it throws below without a query.
    if (const Rows* cached = CacheOf(type)) {
        for (const auto& row : *cached) {
            if (row->id == rowID) return row;
        }
    } else {
        const Rows found = type.Read(
            Sql().Query("SELECT * FROM " + QuoteName(type.Name()) + " WHERE id = ?", {int64_t{rowID}}));
        if (!found.empty()) return found.front();
    }
    throw DataManagerException("No row with ID " + std::to_string(rowID) + " in table " + type.Name(), rowID);
}

// An empty table gives 0, so `AddRows` numbers its first row 1.
int DataManager::LastID(const RecordType& type) {
    const SqlRows found =
        Sql().Query("SELECT id FROM " + QuoteName(type.Name()) + " ORDER BY id DESC LIMIT 1");
    return found.rows.empty() ? 0 : TruncateToInt(NumberOf(found.rows.front().front()));
}

int DataManager::AddRows(const RecordType& type, const Rows& rows) {
    // Comes before the numbering, so a refused call leaves the callers' rows without new ids.
    RefuseWrites();
    int last = LastID(type);
    for (const auto& row : rows) {
        // The id is written into the caller's own object. With 7 as the largest id, two rows with
        // id 0 become 8 and 9, and 9 is returned.
        if (row->id == 0) row->id = ++last;
    }
    const std::string insert = type.InsertStatement();
    sqlite->Transaction([&] {
        for (const auto& row : rows) sqlite->Execute(insert, type.Values(*row));
    });
    // Reached once the transaction has returned; an exception from it skips this. The cache then
    // shares the caller's objects.
    if (Rows* cached = CacheOf(type)) cached->insert(cached->end(), rows.begin(), rows.end());
    return last;
}

void DataManager::UpdateRow(const RecordType& type, const std::shared_ptr<DataType>& data) {
    RefuseWrites();
    if (data->id == 0) throw DataManagerException("Row data must have ID for updating");
    sqlite->Execute(type.UpdateStatement(), type.UpdateValues(*data));
    // No such row in the table: the cache, which holds the same rows, stays as it is.
    if (sqlite->ChangedRows() == 0) return;
    if (Rows* cached = CacheOf(type)) {
        const auto held = std::ranges::find(*cached, data->id, &DataType::id);
        if (held != cached->end()) {
            *held = data;
        } else {
            // The row is in the table but not in the cached list, so it joins at the front,
            // whatever its id.
            cached->insert(cached->begin(), data);
        }
    }
}

void DataManager::DeleteRow(const RecordType& type, int rowID, bool refuseZero) {
    RefuseWrites();
    // The form that takes a list of ids passes false, so there an id of 0 goes to the statement
    // like any other.
    if (refuseZero && rowID == 0) throw DataManagerException("Row data must have ID for deleting");
    sqlite->Execute(type.DeleteStatement(), {int64_t{rowID}});
    if (Rows* cached = CacheOf(type)) {
        const auto held = std::ranges::find(*cached, rowID, &DataType::id);
        if (held != cached->end()) cached->erase(held);
    }
}

void DataManager::ResetDataTableCache(const RecordType& type) {
    // The entry must go first, or `TableRows` would find it and hand back the old rows. In the
    // next line the right side is evaluated before the subscript creates the new entry, so the
    // read does go to the database.
    cache.erase(type.Name());
    cache[type.Name()] = TableRows(type);
}
