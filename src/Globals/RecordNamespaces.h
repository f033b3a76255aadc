#pragma once

#include <string>
#include <string_view>
#include <vector>

class RecordType;

// The record classes of each namespace, in declaration order: the type information through which a
// database manager knows its tables. The progress and design namespaces are known from the start; other
// namespaces add themselves before their manager starts.
class RecordNamespaces {
public:
    // Replaces a namespace of the same name.
    static void Add(const std::string& name, std::vector<const RecordType*> types);
    // Empty for a name that no namespace has.
    static std::vector<const RecordType*> TypesIn(std::string_view name);
};
