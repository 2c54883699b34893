#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed, with everything in it, when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Absolute, ending with a slash.
    const std::string& Path() const { return _path; }
    /// The same without the slash: the name that a call on the folder itself is given.
    std::string Name() const { return _path.substr(0, _path.size() - 1); }

    /// Writes a file, making the folders of `name` as needed, and returns its full path.
    std::string Write(const std::string& name, std::string_view content) const;

    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;

private:
    std::string _path;
};
