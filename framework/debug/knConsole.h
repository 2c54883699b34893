#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <map>
#include <string_view>

/// The interface to a terminal that can colour a message, put it at a given spot or overwrite an earlier one. This
/// game's platforms have no such terminal, so it prints nothing, and only hands out the fixed lines.
class knConsole : public knManager, public knSingleton<knConsole> {
public:
    enum class ELogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
    using Color = unsigned short;

    knConsole() : knSingleton(this, "already exising knConsole") {}
    ~knConsole() override { Get = nullptr; }

    void CreateConsole(bool) {}

    [[gnu::format(printf, 3, 4)]] void Log(ELogLevel, const char* /*format*/, ...) {}
    [[gnu::format(printf, 5, 6)]] void Log(ELogLevel, int /*x*/, int /*y*/, const char* /*format*/, ...) {}
    [[gnu::format(printf, 5, 6)]] void Log(Color, int /*x*/, int /*y*/, const char* /*format*/, ...) {}
    [[gnu::format(printf, 3, 4)]] void LogId(std::string_view /*id*/, const char* /*format*/, ...) {}

    /// An id that is new gets the next line, counted from 0.
    [[gnu::format(printf, 3, 4)]] void LogFixed(const std::string& id, const char* /*format*/, ...) {
        _fixed_lines.try_emplace(id, static_cast<int>(_fixed_lines.size()));
    }
    const std::map<std::string, int>& GetFixedLines() const { return _fixed_lines; }

    void _Log(Color, int /*x*/, int /*y*/, const char* /*format*/, va_list) {}
    static Color _GetColor(ELogLevel) { return 0; }
    static Color _GetRandomColor(std::string_view /*seed*/) { return 0; }
    static int _GetCursorPosition() { return 0; }

private:
    std::map<std::string, int> _fixed_lines;
};
