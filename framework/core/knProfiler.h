#pragma once

#include "engine/system/Color.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <deque>
#include <map>

/// One timed section of a frame. Times are seconds since 1970; 0 means not yet.
struct prof_info {
    double start = 0;
    double end = 0;
    int depth = 0;

    double Duration() const { return end - start; }
};

/// A palette for telling sections apart. The overlay's page doesn't use it: its bars and curves have their own colours.
inline constexpr engine::Color3B prof_colors[] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {0, 0, 0}, {255, 255, 255},
};

/// Times the named sections of each frame, and keeps the slowest frame and every section's recent durations.
/// It is off until the developer overlay switches it on.
class knProfiler : public knManager, public knSingleton<knProfiler> {
public:
    using Sections = std::map<std::string, prof_info>;
    using History = std::map<std::string, std::deque<double>>;

    /// The section that spans the whole frame.
    static inline const std::string ID_ALL = "all";

    knProfiler() : knSingleton(this) {}

    /// Takes effect at the end of the frame, so that a frame is timed whole or not at all.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    void Start(const std::string& name);
    void End(const std::string& name);
    void Start(const knManager* manager);
    void End(const knManager* manager);
    void Start(const knGameMode* gameMode);
    void End(const knGameMode* gameMode);
    void EndFrame();

    /// Updates a manager, inside its section when there is a profiler.
    static void UpdateTimed(knManager* manager, float dt);

    const Sections& GetSlowestFrame() const { return _slowest_frame; }
    const History& GetHistory() const { return _history; }

    /// Draws the overlay's page: the switch, the slowest frame as bars, and the history as curves.
    void ImGui();

    /// The wall clock in seconds, to the microsecond.
    static double gettime();
    static void LogTime(const std::string& name);

protected:
    /// The clock that sections are timed with.
    virtual double _Now() const { return gettime(); }

private:
    void _AddFrameToHistory();
    static void _Show(const char* label, const Sections& sections);
    void _ShowHistory() const;

    bool _enabled = false;
    bool _active = false;
    int _depth = 0;
    Sections _frame;
    Sections _slowest_frame;
    History _history;
    int _history_length = 600;
    int _curves_shown = 7;
};
