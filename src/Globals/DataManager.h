#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Globals/DataManagerException.h"
#include "Globals/DataVariable.h"
#include "Globals/DataVariableInitializer.h"
#include "Globals/RecordType.h"

class SqlConnection;

// Reads and writes one SQLite database through the `SqlAccess` of its object. Its tables are the record
// classes of one namespace. At creation it keeps the housekeeping table `_db_info`, detects the tables,
// keeps the declared rows of `Variables`, migrates the tables when the stored version differs from
// `dataBaseVersion`, and fills its row cache.
//
// Rows handed out from a cached table are the cached objects themselves: change one, then pass it to
// `UpdateRowData` at once. A row that may be missing is read with the form of `GetRowData` that reports it.
class DataManager : public Component {
public:
    // One row of a table's column listing.
    struct Column {
        std::string name;
        std::string type;
        int notnull = 0;
        int pk = 0;
    };
    struct Table {
        std::string name;
        std::vector<Column> columns;
    };
    // A row of `_db_info`, which has no id.
    struct _db_info {
        std::string name;
        double number = 0;
        std::string text;
    };
    // `_db_info` by row name.
    class DBInfo {
    public:
        explicit DBInfo(DataManager& manager) : manager(manager) {}
        // A row with no name and 0 when there is none of that name.
        _db_info Get(const std::string& name) const;
        void Set(const std::string& name, double number);
        void Set(const std::string& name, const std::string& text);

    private:
        DataManager& manager;
    };

    std::string dataTypesNamespace;  // required
    int dataBaseVersion = 1;
    // Skips the variables and the migration at start and refuses every table write. A manager whose
    // database is opened read-only acts the same.
    bool isReadOnly = false;
    bool enableDataCaching = false;
    std::vector<DataVariableInitializer> dataVariablesDeclaration;

    DataManager();

    bool IsReadOnly() const;
    const std::map<std::string, Table>& Tables() const { return tables; }
    DBInfo& Info() { return dbInfo; }

    // --- Variables ---

    // A copy of the stored row, without its id.
    DataVariable GetVariable(const std::string& name);
    // Numbers go to `number`, a bool as 1 or 0, a text to `text`; the other column keeps what it holds.
    void SetVariable(const std::string& name, int value) { StoreNumber(name, value); }
    void SetVariable(const std::string& name, int64_t value) {
        StoreNumber(name, static_cast<double>(value));
    }
    void SetVariable(const std::string& name, float value) { StoreNumber(name, value); }
    void SetVariable(const std::string& name, double value) { StoreNumber(name, value); }
    void SetVariable(const std::string& name, bool value) { StoreNumber(name, value ? 1 : 0); }
    void SetVariable(const std::string& name, const std::string& value) { StoreText(name, value); }
    // Null is refused.
    void SetVariable(const std::string& name, const char* value);
    // Stores the number and text of `var` under its name, and caches a copy.
    void SetVariable(const DataVariable& var);
    template <class V>
    void SetVariable(const std::string& name, V value) = delete;

    // --- Rows of the record class `T` ---

    template <class T>
    std::vector<std::shared_ptr<T>> GetTableData() {
        return Cast<T>(TableRows(T::Record()));
    }
    // Throws when the table has no row of that id.
    template <class T>
    std::shared_ptr<T> GetRowData(int rowID) {
        return std::static_pointer_cast<T>(Row(T::Record(), rowID));
    }
    // Null, and `rowDataExists` false, when the table has no row of that id.
    template <class T>
    std::shared_ptr<T> GetRowData(int rowID, bool& rowDataExists) {
        try {
            std::shared_ptr<T> row = GetRowData<T>(rowID);
            rowDataExists = true;
            return row;
        } catch (const DataManagerException&) {
            rowDataExists = false;
            return nullptr;
        }
    }
    // A row with id 0 gets the table's largest id plus one. Returns that id, or for a row that came with its
    // own, the largest id the table held before.
    template <class T>
    int AddRowData(const std::shared_ptr<T>& row) {
        return AddRows(T::Record(), {row});
    }
    // The same for several rows, inserted together.
    template <class T>
    int AddTableData(const std::vector<std::shared_ptr<T>>& data) {
        return AddRows(T::Record(), {data.begin(), data.end()});
    }
    // Writes the row by its id; the cached list takes `data` in place of the row it replaces. An id that the
    // table lacks changes nothing.
    template <class T>
    void UpdateRowData(const std::shared_ptr<T>& data) {
        UpdateRow(T::Record(), data);
    }
    template <class T>
    void UpdateTableData(const std::vector<std::shared_ptr<T>>& data) {
        RefuseWrites();
        for (const auto& row : data) UpdateRowData(row);
    }
    template <class T>
    void DeleteRowData(const std::shared_ptr<T>& rowData) {
        DeleteRow(T::Record(), rowData->id, true);
    }
    template <class T>
    void DeleteRowData(int rowID) {
        DeleteRow(T::Record(), rowID, true);
    }
    template <class T>
    void DeleteTableData(const std::vector<std::shared_ptr<T>>& data) {
        RefuseWrites();
        for (const auto& row : data) DeleteRowData(row);
    }
    template <class T>
    void DeleteTableData(const std::vector<int>& dataIDs) {
        RefuseWrites();
        for (const int rowID : dataIDs) DeleteRow(T::Record(), rowID, false);
    }
    // Null when no row is accepted.
    template <class T>
    std::shared_ptr<T> Find(const std::function<bool(const T&)>& comparer) {
        for (auto& row : GetTableData<T>()) {
            if (comparer(*row)) return row;
        }
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> FindAll(const std::function<bool(const T&)>& comparer) {
        std::vector<std::shared_ptr<T>> accepted;
        for (auto& row : GetTableData<T>()) {
            if (comparer(*row)) accepted.push_back(row);
        }
        return accepted;
    }

private:
    using Rows = std::vector<std::shared_ptr<DataType>>;

    void OnCreate() override;

    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(const Rows& rows) {
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(rows.size());
        for (const auto& row : rows) typed.push_back(std::static_pointer_cast<T>(row));
        return typed;
    }

    SqlConnection& Sql() const;
    void KeepHousekeeping();
    void DetectTables();
    void SynchroniseVariables();
    void Migrate();
    void CreateTable(const std::string& name, const std::vector<const RecordType*>& types);
    void FillCaches();

    std::shared_ptr<DataVariable> FindVariable(const std::string& name);
    void StoreNumber(const std::string& name, double number);
    void StoreText(const std::string& name, const std::string& text);
    void StoreVariable(const std::string& name, const std::function<void(DataVariable&)>& put);
    void CacheVariable(const DataVariable& row);

    Rows* CacheOf(const RecordType& type);
    void RefuseWrites() const;
    Rows TableRows(const RecordType& type);
    std::shared_ptr<DataType> Row(const RecordType& type, int rowID);
    int LastID(const RecordType& type);
    int AddRows(const RecordType& type, const Rows& rows);
    void UpdateRow(const RecordType& type, const std::shared_ptr<DataType>& data);
    void DeleteRow(const RecordType& type, int rowID, bool refuseZero);
    void ResetDataTableCache(const RecordType& type);

    SqlConnection* sqlite = nullptr;
    bool hasInfo = false;  // `_db_info` exists
    std::map<std::string, Table> tables;
    // By table name; "Variables" holds the variables read or written so far.
    std::map<std::string, Rows> cache;
    DBInfo dbInfo;
};
