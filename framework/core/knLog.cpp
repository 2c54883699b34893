/*
 * Formats printf-style messages and passes them to the engine log and, when it exists, the debug
 * manager. Report and Error share knFormatList and Write; a failed formatting reaches Write as an
 * empty optional.
 */
#include "framework/core/knLog.h"

#include "engine/system/Log.h"
#include "framework/debug/knDebug.h"

#include <cstdio>

namespace {

void Write(const std::string& category, const std::optional<std::string>& formatted) {
    if (!formatted)
        knLog::Error("Log error");
    const std::string message = formatted.value_or("");
    engine::log::write(category + ": " + message);
    // Passed through "%s", so that a percent sign in the message isn't read as a pattern.
    if (knDebug::Get)
        knDebug::Get->Log(category, "%s", message.c_str());
}

} // namespace

std::optional<std::string> knFormatList(const char* format, va_list arguments) {
    // Measuring uses up an argument list, and the second pass needs one that is still unread.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length < 0)
        return std::nullopt;

    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra byte is for the closing null: 5 characters need a limit of 6.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string knFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = knFormatList(format, arguments).value_or("");
    va_end(arguments);
    return text;
}

void knLog::Report(const char* category, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(category, knFormatList(format, arguments));
    va_end(arguments);
}

void knLog::Error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write("Error", knFormatList(format, arguments));
    va_end(arguments);
}
