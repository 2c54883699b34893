#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// Reads every label that the scene shows as a proofreader would, and answers one line for each fault: an unknown id,
/// a raw tag, a word broken in two, a text that leaves its button or the screen. It also finds the buttons of a popup
/// that do not fit it. What the menus scroll or page may leave the screen in that direction.
std::vector<std::string> Proofread(const engine::Node& scene);
