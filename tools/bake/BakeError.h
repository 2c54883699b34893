#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the assets. It ends the job, and reads like a compiler's message: the file first, then what is wrong.
class BakeError : public std::runtime_error {
public:
    template <class... Args>
    BakeError(const std::string& file, fmt::format_string<Args...> problem, Args&&... args)
        : std::runtime_error(file + ": " + fmt::format(problem, std::forward<Args>(args)...)) {}
};

} // namespace bake
