#pragma once

#include <mutex>
#include <string>

/// A text that one thread may set while another reads it.
class knSharedText {
public:
    std::string Get() const {
        const std::scoped_lock lock(_mutex);
        return _text;
    }

    void Set(std::string text) {
        const std::scoped_lock lock(_mutex);
        _text = std::move(text);
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
};
