#pragma once

#include <memory>
#include <utility>

/// A member for objects that hand out callbacks which can't be taken back, such as the end of a picture load.
/// A guarded callback does nothing once the member is gone. Main thread only.
class knLifetime {
public:
    knLifetime() = default;
    knLifetime(const knLifetime&) = delete;
    knLifetime& operator=(const knLifetime&) = delete;

    template <class Function>
    auto Guard(Function function) const {
        return [alive = std::weak_ptr(_token), function = std::move(function)](auto&&... arguments) {
            if (!alive.expired())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<char> _token = std::make_shared<char>();
};
