#include "framework/core/knLog.h"

#include "engine/system/Log.h"

#include <cstdarg>
#include <cstdio>

namespace {

[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0)
        return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void Write(const std::string& category, const std::string& message) {
    engine::log::write(category + ": " + message);
}

} // namespace

std::string knFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

void knLog::Report(const char* category, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(category, FormatList(format, arguments));
    va_end(arguments);
}

void knLog::Error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write("Error", FormatList(format, arguments));
    va_end(arguments);
}
