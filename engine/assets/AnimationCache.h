#pragma once

#include "engine/assets/Animation.h"

#include <map>
#include <string>

namespace engine {

/// Animations by name.
class AnimationCache {
public:
    void add(const std::string& name, Animation* animation) { _animations[name] = animation; }
    void remove(const std::string& name) { _animations.erase(name); }

    /// Null, without a word, for an unknown name.
    Animation* find(const std::string& name) const {
        const auto found = _animations.find(name);
        return found != _animations.end() ? found->second.get() : nullptr;
    }

private:
    std::map<std::string, Ref<Animation>> _animations;
};

} // namespace engine
