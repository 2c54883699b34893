#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

namespace engine {
class Node;
}

/// Opens the shell's share sheet.
class knShare : public knManager, public knSingleton<knShare> {
public:
    knShare() : knSingleton(this, "already manager knShare") {}

    /// With a node, a picture of it goes along, and the message leaves once that is on the disk.
    void Share(const std::string& text, engine::Node* node = nullptr);
};
