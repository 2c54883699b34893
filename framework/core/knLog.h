#pragma once

#include <cstdarg>
#include <optional>
#include <string>

/// Formats a pattern written in the code, which the compiler checks against the arguments. A pattern that comes from
/// the text table must not go through here.
[[gnu::format(printf, 1, 2)]] std::string knFormat(const char* format, ...);

/// For functions that take a pattern themselves. Nothing when the formatting fails.
[[gnu::format(printf, 1, 0)]] std::optional<std::string> knFormatList(const char* format, va_list arguments);

/// How the whole program reports: one line on the engine log, behind its category, and one in the debug manager's
/// log store when there is one. Errors are reported, never thrown.
namespace knLog {

[[gnu::format(printf, 2, 3)]] void Report(const char* category, const char* format, ...);

/// A report under the category "Error".
[[gnu::format(printf, 1, 2)]] void Error(const char* format, ...);

} // namespace knLog
