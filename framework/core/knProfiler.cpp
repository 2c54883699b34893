/*
 * Gathers the sections of the current frame by name, and at the end of the frame adds them to the
 * history and compares the frame with the slowest. _enabled holds what was asked for, while Start
 * and End obey _active, which takes it over only in EndFrame.
 */
#include "framework/core/knProfiler.h"

#include "framework/core/knGameMode.h"

#include <chrono>

namespace {

template <class T>
std::string SectionName(const T* object) {
    const std::string& name = object->GetName();
    return name.empty() ? knFormat("%p", static_cast<const void*>(object)) : name;
}

double FrameDuration(const knProfiler::Sections& frame) {
    const auto all = frame.find(knProfiler::ID_ALL);
    return all == frame.end() ? 0 : all->second.Duration();
}

} // namespace

void knProfiler::SetEnabled(bool enabled) {
    // Only a switch from off to on discards the old results.
    if (enabled && !_enabled) {
        _slowest_frame.clear();
        _history.clear();
    }
    _enabled = enabled;
}

void knProfiler::Start(const std::string& name) {
    if (!_active)
        return;
    // The first use of a name creates its section with zero times, so a non-zero time means that
    // the name was already used in this frame.
    prof_info& section = _frame[name];
    for (const double time : {section.start, section.end}) {
        if (time != 0)
            knLog::Error("already started?");
    }
    section.start = _Now();
    // The outermost section gets depth 0 and one started inside it 1; each Start therefore needs
    // its End.
    section.depth = _depth++;
}

void knProfiler::End(const std::string& name) {
    if (!_active)
        return;
    prof_info& section = _frame[name];
    if (section.end != 0)
        knLog::Error("already ended?");
    section.end = _Now();
    --_depth;
}

void knProfiler::Start(const knManager* manager) {
    // Tested here as well, so that no name is built while profiling is off.
    if (_active)
        Start(SectionName(manager));
}

void knProfiler::End(const knManager* manager) {
    if (_active)
        End(SectionName(manager));
}

void knProfiler::Start(const knGameMode* gameMode) {
    if (_active)
        Start(SectionName(gameMode));
}

void knProfiler::End(const knGameMode* gameMode) {
    if (_active)
        End(SectionName(gameMode));
}

void knProfiler::EndFrame() {
    if (_active) {
        // A frame that never timed "all" gets it with duration 0, and so can't become the slowest.
        _frame.try_emplace(ID_ALL);
        _AddFrameToHistory();
        if (FrameDuration(_frame) > FrameDuration(_slowest_frame))
            _slowest_frame = _frame;
    }
    _active = _enabled;
    _frame.clear();
}

void knProfiler::UpdateTimed(knManager* manager, float dt) {
    if (Get)
        Get->Start(manager);
    manager->Update(dt);
    if (Get)
        Get->End(manager);
}

double knProfiler::gettime() {
    using namespace std::chrono;
    return duration<double>(floor<microseconds>(system_clock::now().time_since_epoch())).count();
}

void knProfiler::LogTime(const std::string& name) {
    knLog::Report("Profiler", "%s: %.2f", name.c_str(), gettime());
}

void knProfiler::_AddFrameToHistory() {
    const auto olderEntries = static_cast<std::size_t>(std::max(_history_length - 1, 0));
    for (const auto& [name, section] : _frame) {
        std::deque<double>& durations = _history[name];
        while (durations.size() > olderEntries)
            durations.pop_front();
        // With a length of 600, at most 599 older values stay, a new section is filled up with
        // zeros, and the push makes 600, newest last. A section absent from a frame gets no entry
        // for it.
        durations.resize(olderEntries, 0);
        durations.push_back(section.Duration());
    }
}
