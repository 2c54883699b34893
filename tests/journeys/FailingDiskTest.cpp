#include "game/model/SaveData.h"
#include "tests/support/FolderWatch.h"
#include "tests/support/RealGame.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/mount.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// A small disk of its own in place of the save folder, for as long as it lives. Filling it is a real full disk.
class SmallDisk {
public:
    explicit SmallDisk(std::string folder) : _folder(std::move(folder)) {
        _mounted = ::mount("tmpfs", _folder.c_str(), "tmpfs", 0, "size=256k") == 0;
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
    void Free() const { fs::remove(_folder + FILLER); }

private:
    static constexpr const char* FILLER = "filler";
    std::string _folder;
    bool _mounted = false;
};

class FailingDiskTest : public testing::Test {
protected:
    /// Starts the game without a window, lets it read the save, and ends it as a player would.
    std::unique_ptr<ChildProcess> PlayOnce() {
        const FolderWatch loading(real.SaveFolder(), IN_ACCESS);
        auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        EXPECT_TRUE(loading.WaitForEvents(1, *game)) << game->Errors();
        game->Signal(SIGTERM);
        return game;
    }

    RealGame real;
};

// A player whose folder holds only the previous copy, as after a set-aside, quits on a full disk, then again once there
// is room: the copy that loaded both times must survive, and the failed quit must say so.
TEST_F(FailingDiskTest, AQuitOnAFullDiskSaysSoAndLeavesNothingThatReplacesTheCopyThatLoaded) {
    real.twin.StartAsReturningPlayer();
    real.TakeSaveFromTwin();
    const std::string folder = real.SaveFolder();
    const std::optional<engine::Bytes> saved = engine::files::read(folder + "gzk2.sav");
    ASSERT_TRUE(saved);
    const SmallDisk disk(folder);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this user may not mount a small disk";
    ASSERT_TRUE(engine::files::write(folder + "gzk2previous.sav", *saved));
    disk.Fill();

    const auto full = PlayOnce();
    EXPECT_EQ(full->Wait(), EXIT_FAILURE) << full->Errors();
    EXPECT_EQ(full->Errors(),
              "Error: error saving knSaveData: cannot write " + folder + "gzk2new.sav: No space left on device\n");
    EXPECT_FALSE(fs::exists(folder + "gzk2new.sav")) << "what the write left behind";

    disk.Free();
    const auto roomy = PlayOnce();
    EXPECT_EQ(roomy->Wait(), EXIT_SUCCESS) << roomy->Errors();
    EXPECT_EQ(engine::files::read(folder + "gzk2previous.sav"), saved) << "the copy that loaded";
    fs::remove(folder + "gzk2.sav");
    real.GiveSaveToTwin();
    real.twin.LaunchUntilSaveLoaded();
    EXPECT_EQ(real.twin.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
}

} // namespace
