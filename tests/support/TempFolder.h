#pragma once

#include <string>
#include <string_view>

/// A folder's path, which ends with a slash, without it: the name that a call on the folder itself is given.
inline std::string WithoutSlash(std::string_view folder) {
    return std::string(folder.substr(0, folder.size() - 1));
}

/// A fresh folder that is removed, with everything in it, when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Absolute, ending with a slash.
    const std::string& Path() const { return _path; }
    /// The same without the slash.
    std::string Name() const { return WithoutSlash(_path); }

    /// Writes a file, making the folders of `name` as needed, and returns its full path.
    std::string Write(const std::string& name, std::string_view content) const;

    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;

private:
    std::string _path;
};
