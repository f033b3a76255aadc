/*
 * Holds one process-wide table from namespace name to record types, seeded with three entries and
 * changed through `Add`.
 */
#include "Globals/RecordNamespaces.h"

#include <map>

#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/l10n/LocalizedTypes.h"

namespace {

std::map<std::string, std::vector<const RecordType*>, std::less<>>& Known() {
    // Built at the first call, so `Add` also works during static initialization. The transparent
    // comparator lets `find` take a string_view without making a string.
    static std::map<std::string, std::vector<const RecordType*>, std::less<>> known = {
        {"MetricsTypes", MetricsTypes::Types()},
        {"DictTypes", DictTypes::Types()},
        {"L10nTypes", L10nTypes::Types()},
    };
    return known;
}

}  // namespace

void RecordNamespaces::Add(const std::string& name, std::vector<const RecordType*> types) {
    Known()[name] = std::move(types);
}

std::vector<const RecordType*> RecordNamespaces::TypesIn(std::string_view name) {
    const auto found = Known().find(name);
    return found == Known().end() ? std::vector<const RecordType*>{} : found->second;
}
