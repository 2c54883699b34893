#pragma once

#include "engine/system/Application.h"
#include "engine/system/Geometry.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/PointerMode.h"

#include <functional>
#include <memory>
#include <string>

/// All that the desktop host knows of the program that it runs.
struct DesktopProgram {
    std::string title;
    std::string version;

    /// Called once the director, the search path and the writable path are there, and before the window opens.
    /// `switches` is the command line without the program's path.
    std::function<std::unique_ptr<engine::Application>(const std::string& switches, const Folders& folders)> create;

    /// Asked after `create`, so the switches have had their say.
    std::function<engine::Size()> window_size;

    /// Asked in every frame.
    std::function<PointerMode()> pointer_mode;

    /// Asked, if set, before every frame. Loading advances by frames, so the host hurries them.
    std::function<bool()> is_loading;

    /// Called, if set, after the application has gone to the background for good and before it is destroyed.
    std::function<void()> before_shutdown;

    /// Asked, if set, after `before_shutdown`: whether what the player did was not kept, which the exit status tells.
    std::function<bool()> lost_progress;
};
