#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

/// A small disk of its own in place of a folder, for as long as it lives. Filling it is a real full disk.
class SmallDisk {
public:
    /// By default it has room for files, but little for their bytes.
    explicit SmallDisk(std::string folder, const char* options = "size=256k") : _folder(std::move(folder)) {
        _mounted = ::mount("tmpfs", _folder.c_str(), "tmpfs", 0, options) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_mounted)
            ::umount2(_folder.c_str(), MNT_DETACH);
    }
    bool IsMounted() const { return _mounted; }

    /// Takes every byte that is left.
    void Fill() const {
        std::ofstream filler(_folder + FILLER, std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::ssize(block)))
            ;
    }
    /// Takes every name that is left, on a disk made with a bound on its files.
    void FillNames() const {
        for (int number = 0; std::ofstream(_folder + FILLER + std::to_string(number)); ++number)
            ;
    }
    void Free() const {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(_folder)) {
            if (entry.path().filename().string().starts_with(FILLER))
                std::filesystem::remove(entry.path());
        }
    }

private:
    static constexpr const char* FILLER = "filler";
    std::string _folder;
    bool _mounted = false;
};
