#pragma once

#include <string>

/// Where the game reads and writes on a desktop. Every path is absolute and ends with a slash, or is empty when there
/// is no such place.
struct Folders {
    std::string data;
    std::string save;
    std::string cache;

    /// Looks for the data beside the executable, then where an installation puts it; takes the other two from the XDG
    /// variables. Makes no folder.
    static Folders Find(const std::string& executable);

    /// The same, for the running executable.
    static Folders Find();
};
