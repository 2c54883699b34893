/*
 * Splits a text file into commands of words separated by white space, each with the place that its
 * errors will name.
 */
#include "tools/bake/Commands.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace bake {

std::vector<Command> ReadCommands(const std::string& path) {
    std::vector<Command> commands;
    std::istringstream lines(ReadFile(path));
    std::string line;
    // Skipped lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        Command command{fmt::format("{}:{}", path, number), {std::istream_iterator<std::string>(words), {}}};
        if (!command.words.empty() && !command.words[0].starts_with('#'))
            commands.push_back(std::move(command));
    }
    return commands;
}

double ParseNumber(const std::string& text, const std::string& origin) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not belong, so "1s" yields 1 but ends early
    // and is refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw BakeError(origin, "\"{}\" is not a number", text);
    return value;
}

} // namespace bake
