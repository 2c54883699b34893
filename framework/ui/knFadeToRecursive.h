#pragma once

#include "engine/actions/Action.h"

#include <cstdint>

/// A fade that sets the opacity of every descendant itself, all of them starting from the node's.
class knFadeToRecursive : public engine::TimedAction {
public:
    knFadeToRecursive(float duration, std::uint8_t opacity) : TimedAction(duration), _to(opacity) {}

    static knFadeToRecursive* create(float duration, std::uint8_t opacity) {
        return engine::make<knFadeToRecursive>(duration, opacity);
    }

    void start(engine::Node& target) override;
    void update(float progress) override;

private:
    std::uint8_t _from = 0;
    std::uint8_t _to;
};
