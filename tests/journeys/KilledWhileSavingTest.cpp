#include "game/model/SaveData.h"
#include "tests/support/RealGame.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>

namespace {

/// Hears what is done to the files of a folder, at once and in order.
class FolderWatch {
public:
    FolderWatch(const std::string& folder, std::uint32_t kinds) {
        inotify_add_watch(_descriptor, folder.c_str(), kinds);
    }
    ~FolderWatch() { close(_descriptor); }

    /// False when the process has ended before that many were heard.
    bool WaitForEvents(int count, ChildProcess& process) const {
        constexpr int LOOK_AT_PROCESS_EVERY_MS = 100;
        pollfd request{.fd = _descriptor, .events = POLLIN};
        alignas(inotify_event) std::array<char, sizeof(inotify_event) + NAME_MAX + 1> buffer;
        while (count > 0) {
            if (poll(&request, 1, LOOK_AT_PROCESS_EVERY_MS) != 1) {
                if (process.HasEnded())
                    break;
                continue;
            }
            const ssize_t length = read(_descriptor, buffer.data(), buffer.size());
            for (ssize_t at = 0; at < length; --count)
                at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(&buffer[at])->len;
        }
        return count <= 0;
    }

private:
    int _descriptor = inotify_init1(IN_CLOEXEC);
};

// Every start counts itself, so the number of runs tells one save from the next.
int RunsThatTheNextStartFinds(RealGame& real) {
    real.GiveSaveToTwin();
    real.twin.LaunchUntilSaveLoaded();
    EXPECT_EQ(real.twin.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
    return real.twin.Save().nb_runs - 1;
}

// The kill races the rest of the save, so --gtest_repeat tries other moments. Each start gets what the last kill left.
TEST(KilledWhileSavingTest, TheNextStartHasThatSaveOrTheOneBefore) {
    // A save opens the new file, writes it, closes it and renames two files.
    constexpr std::uint32_t STEP_OF_A_SAVE = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;
    constexpr int STEPS_BEFORE_THE_KILL[] = {1, 2, 3, 4, 1, 4, 2, 4, 3, 5};

    RealGame real;
    real.twin.StartAsReturningPlayer();
    real.TakeSaveFromTwin();
    int runs = RunsThatTheNextStartFinds(real);

    for (const int steps : STEPS_BEFORE_THE_KILL) {
        const FolderWatch loading(real.SaveFolder(), IN_ACCESS);
        const FolderWatch saving(real.SaveFolder(), STEP_OF_A_SAVE);
        const auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        ASSERT_TRUE(loading.WaitForEvents(1, *game)) << game->Errors();
        game->Signal(SIGTERM);
        // Like steps in a row may be heard as one, and then the save is over before the last step is heard.
        if (saving.WaitForEvents(steps, *game))
            game->Signal(SIGKILL);
        EXPECT_THAT(game->Wait(), testing::AnyOf(EXIT_SUCCESS, ChildProcess::SIGNALLED + SIGKILL)) << game->Errors();

        const int before = std::exchange(runs, RunsThatTheNextStartFinds(real));
        EXPECT_TRUE(runs == before || runs == before + 1) << before << " runs became " << runs << " at step " << steps;
    }
}

} // namespace
