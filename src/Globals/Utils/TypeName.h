#pragma once

#include <string>
#include <typeinfo>

// The name of a type as its code writes it, without namespaces or enclosing classes: "TestEvent".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}
