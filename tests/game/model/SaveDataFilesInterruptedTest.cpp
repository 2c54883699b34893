#include "game/model/SaveData.h"
#include "tests/support/FailingCall.h"
#include "tests/support/FolderContents.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Folder = std::map<std::filesystem::path, std::optional<engine::Bytes>>;

/// Interrupts every call of one kind on the save's names and on its folder once.
class Interruptions {
public:
    Interruptions(SystemCall call, const TempFolder& folder) {
        for (const std::string& name :
             {std::string("/gzk2.sav"), std::string("/gzk2new.sav"), std::string("/gzk2previous.sav"), folder.Name()})
            _calls.push_back(
                std::make_unique<FailingCall>(call, name, EINTR, FailingCall::EVERY_TIME, FailingCall::EVERY_OTHER));
    }

    int Count() const {
        int count = 0;
        for (const auto& call : _calls)
            count += call->Failures();
        return count;
    }

private:
    std::vector<std::unique_ptr<FailingCall>> _calls;
};

} // namespace

// A call that a signal interrupts has done nothing, and is made again. With every call of one kind on the save's names
// and its folder interrupted once, the start reads the newest copy, the quit saves, and the folder holds what an
// undisturbed start and quit leave.
TEST(SaveDataFilesInterruptedTest, AStartAndAQuitWithEveryCallOfAKindInterruptedPlayAsIfNothingHappened) {
    GameDriver game;
    game.StartAsReturningPlayer();
    game.Stop();
    // Debris of a save cut short, which the save takes away.
    game.SaveFolder().Write("gzk2new.sav", "cut");
    const std::string& folder = game.SaveFolder().Path();
    const Folder before = ReadFolder(folder);
    ASSERT_THAT(before, testing::Contains(testing::Key(folder + "gzk2previous.sav")));

    const auto playOnce = [&](std::optional<SystemCall> interrupted) {
        for (const auto& [path, bytes] : before)
            EXPECT_TRUE(engine::files::write(path, bytes.value()));
        std::optional<Interruptions> interruptions;
        if (interrupted)
            interruptions.emplace(*interrupted, game.SaveFolder());
        game.LaunchUntilSaveLoaded();
        EXPECT_EQ(game.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
        game.Stop();
        EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
        if (interruptions) {
            EXPECT_GT(interruptions->Count(), 0) << "no such call was met";
        }
        return ReadFolder(folder);
    };
    const Folder undisturbed = playOnce(std::nullopt);
    ASSERT_NE(undisturbed, before);

    constexpr SystemCall calls[] = {SystemCall::Open,   SystemCall::Read,   SystemCall::Stat, SystemCall::Fsync,
                                    SystemCall::Rename, SystemCall::Unlink, SystemCall::Close};
    for (const SystemCall call : calls) {
        SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(call));
        EXPECT_EQ(playOnce(call), undisturbed);
    }
}
