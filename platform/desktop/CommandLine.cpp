/*
 * Turns the argument list into one checked command: print the help or the version, refuse with a
 * one-line reason, or run with a normalised switch text. A first pass looks only for the two
 * printing switches, and the earlier of them wins. A second pass reads the switches in order and
 * stops at the first one it cannot accept.
 */
#include "platform/desktop/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace {

// Beyond this no window system opens a window, and the application object would read the number as nonsense.
constexpr int LARGEST_SIDE = 16384;

std::optional<int> ReadSide(std::string_view digits) {
    int side = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // std::from_chars accepts a minus sign, hence the test for a leading digit. The end test turns
    // away "600px", and a number too large for an int comes back as an error.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) || error != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return side;
}

// A word with a line break in it would break the one line in two.
std::string Refusal(std::string what) {
    // Without the cast, a signed char would make the bytes of accented letters negative and turn
    // them into question marks.
    std::ranges::replace_if(
        what, [](char c) { return static_cast<unsigned char>(c) < ' '; }, '?');
    return std::string(CommandLine::NAME) + ": " + what + "; try " + CommandLine::NAME + " --help";
}

// Empty when the size is one to open a window with.
std::string CheckSize(const std::string& size) {
    const std::size_t cross = size.find('x');
    const std::optional<int> width = cross == std::string::npos ? std::nullopt : ReadSide(size.substr(0, cross));
    const std::optional<int> height = cross == std::string::npos ? std::nullopt : ReadSide(size.substr(cross + 1));
    if (!width || !height)
        return "cannot read the size \"" + size + "\", which is WIDTHxHEIGHT as in -r600x900";
    // A number that reads well can still be out of range: 0x900 and 16385x900 are refused here,
    // 16384x900 passes.
    if (std::min(*width, *height) <= 0 || std::max(*width, *height) > LARGEST_SIDE)
        return "cannot open a window of " + size + ": each side is 1 to " + std::to_string(LARGEST_SIDE);
    return {};
}

} // namespace

CommandLine CommandLine::Read(const std::vector<std::string>& arguments) {
    // Asking for help is answered whatever else is on the line.
    for (const std::string& argument : arguments) {
        if (argument == "--help")
            return {.action = Action::PrintHelp};
        if (argument == "--version")
            return {.action = Action::PrintVersion};
    }

    CommandLine read;
    bool sized = false;
    bool instant = false;
    // A refusal is a fresh CommandLine, so switches already read are not passed on with it.
    const auto refuse = [](const std::string& what) { return CommandLine{Action::Refuse, {}, Refusal(what)}; };
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        std::string word;
        if (argument == "-instant") {
            if (std::exchange(instant, true))
                return refuse("-instant is given twice");
            word = argument;
        } else if (argument.starts_with("-r")) {
            if (std::exchange(sized, true))
                return refuse("the size is given twice");
            std::string size = argument.substr(2);
            // The index moves on only for a bare -r, which takes the next argument as its size
            // whatever that is: "-r -instant" is refused as an unreadable size.
            if (size.empty() && ++index == arguments.size())
                return refuse("-r wants a size, as in -r600x900");
            if (size.empty())
                size = arguments[index];
            if (const std::string problem = CheckSize(size); !problem.empty())
                return refuse(problem);
            word = "-r" + size;
        } else {
            return refuse("unknown switch " + argument);
        }
        // Both spellings of the size come out alike: "-r", "600x900", "-instant" become "-r600x900
        // -instant".
        read.switches += (read.switches.empty() ? "" : " ") + word;
    }
    return read;
}
