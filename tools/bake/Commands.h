#pragma once

#include <string>
#include <vector>

namespace bake {

/// One line of the picture list or of a sound recipe.
struct Command {
    /// What its errors name: "pictures.txt:12".
    std::string origin;
    /// Never empty.
    std::vector<std::string> words;
};

/// Leaves out empty lines and those that start with '#'.
std::vector<Command> ReadCommands(const std::string& path);

/// The whole of `text` as a decimal number. `origin` is the place that an error names.
double ParseNumber(const std::string& text, const std::string& origin);

} // namespace bake
