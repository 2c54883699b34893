#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using knPatternArgument = std::variant<long long, double, std::string_view>;

/// Fills a printf-style pattern that the compiler can't check, such as a translated text:
/// `knFormatPattern(pattern, {day, monthName})`. Arguments may be left unused or picked by position ("%2$s").
/// A pattern that asks for an argument which is missing or of another kind is reported and returned as it is.
std::string knFormatPattern(std::string_view pattern, std::initializer_list<knPatternArgument> arguments);
