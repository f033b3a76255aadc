/*
 * Turns one list of fields into the SQL text for a table, the values bound to it and the records
 * read back. The statements and the value lists walk the same fields in the same order, which is
 * what keeps each placeholder matched to its value. The column named `id` is special: it is the
 * primary key and the condition of updates and deletes.
 */
#include "Globals/RecordType.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Sql/SqlConnection.h"

namespace {

const char* TypeName(RecordType::Kind kind) {
    switch (kind) {
        case RecordType::Kind::Integer: return "INTEGER";
        case RecordType::Kind::Real: return "REAL";
        default: return "TEXT";
    }
}

}  // namespace

const RecordType::Field* RecordType::FieldNamed(std::string_view fieldName) const {
    // The pointer refers into this record type's own list, so it is valid only as long as that
    // type is.
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

std::vector<std::shared_ptr<DataType>> RecordType::Read(const SqlRows& found) const {
    std::vector<std::pair<const Field*, int>> matched;
    for (const Field& field : fields) {
        // Names are resolved once here, so the rows need only indexes. For fields id, title and
        // result columns title, id, the pairs are id with 1 and title with 0.
        if (const int column = found.IndexOf(field.name); column >= 0) matched.emplace_back(&field, column);
    }
    std::vector<std::shared_ptr<DataType>> records;
    records.reserve(found.rows.size());
    for (const auto& cells : found.rows) {
        std::shared_ptr<DataType> record = make();
        for (const auto& [field, column] : matched) field->set(*record, cells[column]);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<SqlValue> RecordType::Values(const DataType& row) const {
    std::vector<SqlValue> values;
    values.reserve(fields.size());
    for (const Field& field : fields) values.push_back(field.get(row));
    return values;
}

std::string RecordType::CreateStatement() const {
    std::vector<std::string> columns;
    for (const Field& field : fields) {
        columns.push_back(QuoteName(field.name) + " " + TypeName(field.kind) +
                          (field.name == "id" ? " PRIMARY KEY" : ""));
    }
    return fmt::format("CREATE TABLE {} ( {} )", QuoteName(name), fmt::join(columns, ", "));
}

std::string RecordType::InsertStatement() const {
    std::vector<std::string> columns;
    for (const Field& field : fields) columns.push_back(QuoteName(field.name));
    // One placeholder per field: three fields give "?, ?, ?", filled by `Values` in the same
    // order.
    return fmt::format("INSERT INTO {} ( {} ) VALUES ( {} )", QuoteName(name), fmt::join(columns, ", "),
                       fmt::join(std::vector<std::string>(fields.size(), "?"), ", "));
}

std::string RecordType::UpdateStatement() const {
    std::vector<std::string> assignments;
    for (const Field& field : fields) {
        if (field.name != "id") assignments.push_back(QuoteName(field.name) + " = ?");
    }
    // A table with only an id would leave SET empty, which is not valid SQL. This assignment
    // changes nothing and adds no placeholder, so the single value from `UpdateValues` still fits.
    if (assignments.empty()) assignments.emplace_back("id = id");
    return fmt::format("UPDATE {} SET {} WHERE id = ?", QuoteName(name), fmt::join(assignments, ", "));
}

std::vector<SqlValue> RecordType::UpdateValues(const DataType& row) const {
    std::vector<SqlValue> values;
    for (const Field& field : fields) {
        // Must skip the same field as `UpdateStatement`, or the values shift against their
        // placeholders. Fields id, title, score give title, score, id.
        if (field.name != "id") values.push_back(field.get(row));
    }
    values.emplace_back(std::in_place_type<int64_t>, row.id);
    return values;
}

std::string RecordType::DeleteStatement() const { return "DELETE FROM " + QuoteName(name) + " WHERE id = ?"; }
