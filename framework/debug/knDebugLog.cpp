// Apart from the rest of knDebug, so that a tool can report errors without linking the overlay and the renderer.

#include "framework/debug/knDebug.h"

namespace {

constexpr std::size_t MAX_LINE_SIZE = 2044;

} // namespace

void knDebug::Log(const std::string& category, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::optional<std::string> text = knFormatList(format, arguments);
    va_end(arguments);

    if (!text)
        knLog::Error("Log error");
    _logs.Add(category, text ? text->substr(0, MAX_LINE_SIZE) : std::string());
}
