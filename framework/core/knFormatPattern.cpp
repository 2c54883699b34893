/*
 * Fills printf-style patterns at run time. Fill walks the pattern from one percent sign to the
 * next, matches each conversion against a regular expression and lets Convert format the chosen
 * argument. A single conversion that fails discards the text built so far, and the caller gets the
 * pattern back unchanged, with an error logged.
 */
#include "framework/core/knFormatPattern.h"

#include "framework/core/knLog.h"

#include <fmt/printf.h>

#include <optional>
#include <regex>
#include <span>

namespace {

/// One conversion: position, then flags with width and precision, then the letter. A length modifier is skipped,
/// since the argument's own type decides. Two digits at most keep a pattern from asking for a gigabyte of blanks.
const std::regex& Conversion() {
    static const std::regex conversion(R"(%(?:([1-9])\$)?([-+ #0]{0,5}\d{0,2}(?:\.\d{0,2})?)[hl]{0,2}([diuxXfgs]))");
    return conversion;
}

// The letters an argument type accepts. Kinds are not converted into each other, so a double given
// to "%d" fails.
template <class T>
constexpr std::string_view LETTERS_FOR = std::is_integral_v<T>         ? "diuxX"
                                         : std::is_floating_point_v<T> ? "fg"
                                                                       : "s";

std::optional<std::string> Convert(const std::string& options, char letter, const knPatternArgument& argument) {
    const auto convert = [&]<class T>(const T& value) -> std::optional<std::string> {
        if (LETTERS_FOR<T>.find(letter) == std::string_view::npos)
            return std::nullopt;
        // The regular expression lets through some combinations of options that fmt may reject;
        // they count as a failed conversion instead of throwing at the caller.
        try {
            return fmt::sprintf('%' + options + letter, value);
        } catch (const fmt::format_error&) {
            return std::nullopt;
        }
    };
    return std::visit(convert, argument);
}

std::optional<std::string> Fill(std::string_view pattern, std::span<const knPatternArgument> arguments) {
    std::string text;
    std::size_t nextArgument = 0;
    for (std::size_t percent; (percent = pattern.find('%')) != std::string_view::npos;) {
        text += pattern.substr(0, percent);
        pattern.remove_prefix(percent);
        // Has to be tested before the regular expression, which does not match "%%".
        if (pattern.starts_with("%%")) {
            text += '%';
            pattern.remove_prefix(2);
            continue;
        }

        std::cmatch match;
        // match_continuous ties the match to this percent sign; otherwise a later conversion could
        // match and the text before it would be lost.
        if (!std::regex_search(pattern.data(), pattern.data() + pattern.size(), match, Conversion(),
                               std::regex_constants::match_continuous))
            return std::nullopt;
        // Positions count from 1, so "%2$s" picks index 1. They leave nextArgument alone: in "%2$s
        // %d" the "%d" still takes index 0.
        const std::size_t index = match[1].matched ? std::stoul(match[1]) - 1 : nextArgument++;
        const auto converted =
            index < arguments.size() ? Convert(match[2], *match[3].first, arguments[index]) : std::nullopt;
        if (!converted)
            return std::nullopt;
        text += *converted;
        pattern.remove_prefix(static_cast<std::size_t>(match.length()));
    }
    return text += pattern;
}

} // namespace

std::string knFormatPattern(std::string_view pattern, std::initializer_list<knPatternArgument> arguments) {
    if (std::optional<std::string> text = Fill(pattern, arguments))
        return std::move(*text);
    // The copy supplies the terminating null that a string_view need not have and "%s" relies on.
    std::string unfilled(pattern);
    knLog::Error("pattern does not fit its values: %s", unfilled.c_str());
    return unfilled;
}
