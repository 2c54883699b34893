/*
 * Puts in a sink that keeps each line, and errors a second time without their prefix, under one
 * mutex; the destructor restores the former sink and reports the errors left over.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <utility>

LogCapture::LogCapture() {
    _previous = engine::log::setSink([this](std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
        if (line.starts_with(engine::log::ERROR_PREFIX))
            _errors.emplace_back(line.substr(engine::log::ERROR_PREFIX.size()));
    });
}

LogCapture::~LogCapture() {
    // The sink holds this object's address, so it must go before the members do.
    engine::log::setSink(std::move(_previous));
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_errors, {});
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
    _errors.clear();
}
