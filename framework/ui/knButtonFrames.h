#pragma once

#include <optional>
#include <string>

/// The sprite frames that the name of a button's picture stands for: the name itself when it has the extension, and
/// otherwise a normal and a pressed one.
struct knButtonFrames {
    std::string normal;
    std::optional<std::string> pressed;

    static knButtonFrames Of(const std::string& name) {
        if (name.find(".png") != std::string::npos)
            return {name, std::nullopt};
        return {name + ".png", name + "_down.png"};
    }
};
