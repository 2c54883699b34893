/*
 * Tracks whether a piece of content is loaded and estimates its progress from the time spent
 * against the time expected. Here Load() finishes at once.
 */
#include "framework/core/knContent.h"

#include "engine/system/Director.h"

#include <algorithm>

namespace {

constexpr float SECONDS_PER_STEP = 0.1f;

} // namespace

knContent::knContent(std::string name, bool persistent, float expectedTime)
    : _name(std::move(name)), _persistent(persistent), _expected_time(expectedTime) {}

void knContent::Load() {
    _time_spent = 0;
    _state = State::Loaded;
}

void knContent::LoadUpdate(float dt) {
    _time_spent += dt;
}

void knContent::Unload() {
    _state = State::NotLoaded;
}

void knContent::_GiveUp() {
    _state = State::Loading;
    engine::Director::get().fail();
}

void knContent::FullLoad() {
    Load();
    while (!IsLoaded())
        LoadUpdate(0);
}

int knContent::GetNbLoadSteps() const {
    // Fractions are dropped: 0.25 seconds make 2 steps.
    return _expected_time == 0 ? 1 : static_cast<int>(_expected_time / SECONDS_PER_STEP);
}

int knContent::GetCurLoadStep() const {
    // Stays on the last step when loading overruns: with 2 steps, 0.95 seconds still give step 1.
    return std::min(static_cast<int>(_time_spent / SECONDS_PER_STEP), GetNbLoadSteps() - 1);
}
