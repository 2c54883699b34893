#pragma once

#include <string>
#include <typeinfo>

/// The last word of a type's run-time name, under which managers and game modes appear in the profiler.
inline std::string knTypeName(const std::type_info& type) {
    const std::string name = type.name();
    const std::size_t blank = name.rfind(' ');
    return blank == std::string::npos ? name : name.substr(blank + 1);
}
