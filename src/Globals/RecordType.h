#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Globals/DataType.h"
#include "Platform/Sql/SqlValue.h"

// How a record class maps to its table: the table's name and one column per field, in declaration order,
// `id` first. A record class says it once, and the table's creation, the binding of its values and the
// reading of its rows all derive from that:
//
//     static const RecordType& Record() {
//         static const RecordType type = RecordType::Of<games>("games", {{"id", &games::id}, ...});
//         return type;
//     }
class RecordType {
public:
    enum class Kind { Integer, Real, Text };

    // One column and the field that holds it.
    struct Field {
        std::string name;
        Kind kind = Kind::Integer;
        std::function<SqlValue(const DataType&)> get;
        std::function<void(DataType&, const SqlValue&)> set;
    };

    template <class T>
    struct Column {
        Column(const char* name, int T::*member)
            : field{name, Kind::Integer,
                    [member](const DataType& row) { return SqlValue(int64_t{Cast(row).*member}); },
                    [member](DataType& row, const SqlValue& value) {
                        Cast(row).*member = TruncateToInt(NumberOf(value));
                    }} {}
        Column(const char* name, double T::*member)
            : field{name, Kind::Real, [member](const DataType& row) { return SqlValue(Cast(row).*member); },
                    [member](DataType& row, const SqlValue& value) { Cast(row).*member = NumberOf(value); }} {
        }
        // An empty text is stored as no text, and no text reads as empty.
        Column(const char* name, std::string T::*member)
            : field{name, Kind::Text,
                    [member](const DataType& row) {
                        const std::string& text = Cast(row).*member;
                        return text.empty() ? SqlValue() : SqlValue(text);
                    },
                    [member](DataType& row, const SqlValue& value) { Cast(row).*member = TextOf(value); }} {}

        static const T& Cast(const DataType& row) { return static_cast<const T&>(row); }
        static T& Cast(DataType& row) { return static_cast<T&>(row); }

        Field field;
    };

    template <class T>
    static RecordType Of(std::string name, std::initializer_list<Column<T>> columns) {
        RecordType type;
        type.name = std::move(name);
        type.make = [] { return std::make_shared<T>(); };
        for (const Column<T>& column : columns) type.fields.push_back(column.field);
        return type;
    }
    // For records whose columns are worked out, such as one for each language.
    template <class T>
    static RecordType Of(std::string name, const std::vector<Column<T>>& columns) {
        RecordType type;
        type.name = std::move(name);
        type.make = [] { return std::make_shared<T>(); };
        for (const Column<T>& column : columns) type.fields.push_back(column.field);
        return type;
    }

    // The table's name.
    const std::string& Name() const { return name; }
    const std::vector<Field>& Fields() const { return fields; }
    // Null when the record has no such public field.
    const Field* FieldNamed(std::string_view fieldName) const;
    std::shared_ptr<DataType> Make() const { return make(); }

    // Matches columns to fields by name: a column without a field is ignored, and a field without a column
    // keeps its default.
    std::vector<std::shared_ptr<DataType>> Read(const SqlRows& found) const;
    // Every column's value, in declaration order.
    std::vector<SqlValue> Values(const DataType& row) const;

    std::string CreateStatement() const;
    // Every column, `id` included.
    std::string InsertStatement() const;
    // Every column by `id`; its values are those of `Values` with the id moved to the end.
    std::string UpdateStatement() const;
    std::vector<SqlValue> UpdateValues(const DataType& row) const;
    std::string DeleteStatement() const;

private:
    std::string name;
    std::vector<Field> fields;
    std::function<std::shared_ptr<DataType>()> make;
};
