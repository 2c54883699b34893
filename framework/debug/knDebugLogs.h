#pragma once

#include "engine/system/Color.h"

#include <string>
#include <string_view>
#include <vector>

struct ImGuiTextFilter;

/// The store behind knDebug::Log: every line since the start, or since the last Clear, in order of arrival.
class knDebugLogs {
public:
    struct LogLine {
        int stamp = 0;
        std::string category;
        std::string text;
    };

    static constexpr int NO_LIMIT = -1;

    void Add(std::string category, std::string message);
    void Clear() { _lines.clear(); }

    /// The oldest `limit` lines of a category, or of all when it is empty. Valid until the store changes.
    std::vector<const LogLine*> GetLogs(std::string_view category, int limit = NO_LIMIT) const;

    /// Draws the log viewer: the lines of one category, or with an empty one all lines and the controls.
    void Show(std::string_view category);

    /// The same colour for the same text in every run; bright, or dark enough to write on in white.
    static engine::Color4F _GetRandomColor(std::string_view category, bool dark);

    /// What is typed after "Filter", for every viewer.
    static ImGuiTextFilter _filter;

    /// Options of the log viewer.
    bool AutoScroll = true;
    bool OnlyShowLatest = false;

private:
    void _ShowControls();
    /// The last line of each category, in the order in which the categories first appeared.
    std::vector<const LogLine*> _GetLatestLines() const;

    std::vector<LogLine> _lines;
};
