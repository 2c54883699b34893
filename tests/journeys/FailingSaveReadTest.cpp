#include "game/model/SaveData.h"
#include "tests/support/RealGame.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

// The built game under a tracer that makes one call of the system fail on a save, as a failing disk or a system short
// of memory or descriptors would: the start stops, or the save fails, with one line that names the file and the
// system's reason, every file is left as it was, and the next run plays on from the newest copy.
namespace {

struct Injection {
    /// As the tracer names them; a look at a file is one of the stat family.
    const char* call;
    int error;
    const char* name;
};

void PrintTo(const Injection& injection, std::ostream* out) {
    *out << injection.call << " " << injection.name << ": " << std::strerror(injection.error);
}

constexpr Injection ON_THE_SAVE[] = {
    {"openat", EIO, "EIO"},       {"openat", ENOMEM, "ENOMEM"}, {"openat", EMFILE, "EMFILE"},
    {"openat", ENFILE, "ENFILE"}, {"read", EIO, "EIO"},         {"%%stat", EIO, "EIO"},
};

class FailingSaveReadTest : public testing::Test {
protected:
    FailingSaveReadTest() { real.TakeSaveAndAnOlderCopy(); }

    std::string File(const char* name) const { return real.SaveFolder() + name; }

    ChildProcess::Words Tracer(const Injection& injection, const ChildProcess::Words& options) const {
        return real.FailingFirstCall("gzk2.sav", injection.call, injection.name, options);
    }

    void ExpectToPlayOnFromTheNewestCopy() {
        const auto game = real.LaunchUntilSaveRead();
        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), EXIT_SUCCESS) << game->Errors();
        real.GiveSaveToTwin();
        real.twin.LaunchUntilSaveLoaded();
        EXPECT_EQ(real.twin.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
    }

    RealGame real;
};

} // namespace

TEST_F(FailingSaveReadTest, ASaveThatTheSystemFailsToReadStopsTheStartWithEveryFileAsItWas) {
    for (const Injection& injection : ON_THE_SAVE) {
        SCOPED_TRACE(testing::PrintToString(injection));
        const auto files = real.ReadSaveFolder();
        // Quiet, as its stderr is the game's.
        real.starter = Tracer(injection, {"-qq"});
        const auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
        EXPECT_EQ(game->Errors(),
                  "Error: cannot read the save " + File("gzk2.sav") + ": " + std::strerror(injection.error) + "\n");
        EXPECT_EQ(real.ReadSaveFolder(), files);

        real.starter.clear();
        ExpectToPlayOnFromTheNewestCopy();
    }
}

// The tracer joins the game once it has read the save, so that the call that fails is the save's.
TEST_F(FailingSaveReadTest, ASaveThatCannotReadACopyFailsWithTheReasonAndChangesNothing) {
    for (const Injection& injection : ON_THE_SAVE) {
        SCOPED_TRACE(testing::PrintToString(injection));
        const auto game = real.LaunchUntilSaveRead();
        const auto files = real.ReadSaveFolder();
        // It says when it has joined.
        ChildProcess tracer(Tracer(injection, {"-p", std::to_string(game->Id())}));
        ASSERT_TRUE(WaitUntil([&] { return tracer.Errors().find("attached") != std::string::npos; }))
            << tracer.Errors();

        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
        const std::string look = injection.call == std::string("%%stat") ? "look at " : "read ";
        EXPECT_EQ(game->Errors(), "Error: error saving knSaveData: cannot " + look + File("gzk2.sav") + ": " +
                                      std::strerror(injection.error) + "\n");
        EXPECT_EQ(real.ReadSaveFolder(), files);
        tracer.Wait();

        ExpectToPlayOnFromTheNewestCopy();
    }
}
