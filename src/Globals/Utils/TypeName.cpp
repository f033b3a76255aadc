/*
 * Demangles a type's runtime name and cuts off what stands before its last top-level "::", so
 * "Mega::List<Mega::Item>" gives "List<Mega::Item>".
 */
#include "Globals/Utils/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // Demangling returns null when it fails, and the raw name is then used instead.
    const std::string full = readable ? readable.get() : type.name();
    // The last "::" outside template arguments starts the short name.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}
