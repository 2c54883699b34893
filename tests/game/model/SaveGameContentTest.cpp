/*
 * Checks how the local save and its cloud copies replace each other. A fake backend stands in for
 * the cloud: it records uploads and load requests, and a test delivers the answer itself through
 * LoadingCompleted. A copy wins only if it has been played longer than the current save, and it
 * then replaces the content and rebuilds the menu. In the other direction, a save is uploaded
 * after it has reached the disk and once the texts are loaded. The remaining tests check that a
 * save that may not be read is not written over, and that starts are counted.
 */
#include "game/model/SaveGameContent.h"

#include "framework/core/knLoc.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/services/knCloudSave.h"
#include "framework/services/knGPG.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/FolderContents.h"
#include "tests/support/GameDriver.h"
#include "tests/support/HeldToPermissions.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

/// Keeps what it is sent, and answers a load when the test says so.
struct FakeCloud : knCloudSaveInterface {
    void SaveToCloud(const engine::Bytes& bytes, float progress, int count) override {
        uploads.push_back({bytes, progress, count});
    }
    void LoadFromCloud() override { ++nb_loads; }
    bool IsConnected() const override { return true; }
    bool IsDisconnected() const override { return false; }
    bool IsLoading() const override { return false; }
    bool IsSaving() const override { return false; }
    void Connect() override {}
    void Disconnect() override {}
    bool CanDisconnect() const override { return false; }
    std::string GetLocId() const override { return "cs_gpg"; }

    struct Upload {
        engine::Bytes bytes;
        float progress;
        int count;
    };
    std::vector<Upload> uploads;
    int nb_loads = 0;
};

class SaveGameContentTest : public testing::Test {
protected:
    static constexpr float LOCAL_PLAY_TIME = 120;

    /// On the main menu, with the cloud's answer still to come.
    void StartWithCloud() {
        game.StartAsReturningPlayer();
        game.Launch();
        auto backend = std::make_unique<FakeCloud>();
        // knCloudSave takes over the ownership, and this pointer is valid as long as the backend
        // stays set.
        cloud = backend.get();
        knCloudSave::Get->SetBackend(std::move(backend));
        game.FinishLoading();
        ASSERT_EQ(cloud->nb_loads, 1);
        game.Save().play_time = LOCAL_PLAY_TIME;
    }

    /// A copy that is told from the others by its one completed level of pack B.
    static engine::Bytes Copy(float playTime, int level) {
        SaveData save;
        save.play_time = playTime;
        save.google_play_instant = true;
        save.AddCompletedLevel(Packs::Get->GetPack("B"), level);
        engine::Bytes bytes;
        knSaveRWWrapperVector transport(bytes);
        knSave::Save(transport, save);
        return bytes;
    }

    GameDriver game;
    FakeCloud* cloud = nullptr;
};

TEST_F(SaveGameContentTest, TheFirstOfTheMostPlayedCopiesReplacesTheSave) {
    StartWithCloud();
    // Holding a reference keeps the old node's memory in use. Otherwise the new title could get
    // the same address and the comparison below would fail.
    engine::Ref<engine::Node> oldTitle = game.Find("title");
    // The candidates are played for 130, 150, 150 and 100 seconds, with five bytes that are no
    // save among them. The first with 150 wins, hence level 2 and not 3.
    cloud->LoadingCompleted({Copy(130, 1), {1, 2, 3, 4, 5}, Copy(150, 2), Copy(150, 3), Copy(100, 4)}, "");
    game.AdvanceSeconds(1);

    EXPECT_EQ(game.Save().latest_level_level_id, 2);
    EXPECT_EQ(game.Save().GetNbCompletedLevels(), 1);
    // The copy's 150 seconds plus the one second played since.
    EXPECT_NEAR(game.Save().play_time, 151, 0.01);
    EXPECT_THAT(game.Analytics().TakeEvents("ui:legacy"), ElementsAre("ui:legacy_load:0"));
    EXPECT_EQ(game.Analytics().Dimension(2), "pass_instant01");
    EXPECT_TRUE(game.IsShown("title"));
    EXPECT_NE(game.Find("title"), oldTitle.get()) << "the menu was not rebuilt";
    oldTitle = nullptr;

    game.Restart();
    EXPECT_EQ(game.Save().latest_level_pack_id, "B");
}

TEST_F(SaveGameContentTest, AnEqualCopyOrAFailedLoadChangesNothing) {
    StartWithCloud();
    EXPECT_FALSE(SaveGameContent::UseMostPlayedSave({}));
    // Both have 120 seconds, and a tie keeps the local save.
    EXPECT_FALSE(SaveGameContent::UseMostPlayedSave({Copy(LOCAL_PLAY_TIME, 1)}));
    // The copy would win with 500 seconds, but the error text makes the whole answer void.
    cloud->LoadingCompleted({Copy(500, 1)}, "offline");
    EXPECT_EQ(game.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
}

TEST_F(SaveGameContentTest, ACopyIsReadIntoTheSaveKeyByKey) {
    StartWithCloud();
    game.Save().high_contrast = true;
    ASSERT_FALSE(game.Save().pack_saves.empty());

    // A copy from an edition that had neither the setting nor the list.
    const std::string text = "{\"PlayTime\":500}\n";
    engine::Bytes copy(text.begin(), text.end());
    // The integrity value is computed once, from the text alone, before the loop starts to append
    // to it.
    for (const std::uint8_t byte : knSave::_ComputeIntegrityValue(copy))
        copy.push_back(byte);
    ASSERT_TRUE(SaveGameContent::UseMostPlayedSave({copy}));

    EXPECT_EQ(game.Save().play_time, 500);
    EXPECT_TRUE(game.Save().high_contrast) << "a setting that the copy lacks keeps its value";
    EXPECT_TRUE(game.Save().pack_saves.empty()) << "a list holds what the copy holds";
}

TEST_F(SaveGameContentTest, OnlyASaveThatReachedTheDiskGoesToTheCloud) {
    StartWithCloud();
    ASSERT_TRUE(game.Save().SaveGame());
    ASSERT_EQ(cloud->uploads.size(), 1u);
    EXPECT_TRUE(knSave::_CheckIntegrity(cloud->uploads[0].bytes));
    EXPECT_EQ(cloud->uploads[0].progress, LOCAL_PLAY_TIME);
    EXPECT_EQ(cloud->uploads[0].count, GameDriver::NB_OPENING_LEVELS);

    // A path that goes through a plain file fails for any user, root included, which a folder made
    // read-only would not.
    const std::string notAFolder = game.SaveFolder().Write("a file", "") + "/";
    engine::files::setWritablePath(notAFolder);
    EXPECT_FALSE(game.Save().SaveGame());
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre("error saving knSaveData: cannot write " + notAFolder + "gzk2new.sav: Not a directory"));
    // The count is unchanged: a failed save must not leave the cloud ahead of the disk.
    EXPECT_EQ(cloud->uploads.size(), 1u);
    EXPECT_TRUE(game.Save().HasLastSaveFailed()) << "what the exit status tells";

    engine::files::setWritablePath(game.SaveFolder().Path());
    ASSERT_TRUE(game.Save().SaveGame());
    EXPECT_FALSE(game.Save().HasLastSaveFailed());
}

// A save or a legacy save that may not be opened stops the game before anything is set aside, imported or written, and
// no later load, such as a cloud copy's, lets the game write its defaults over the player's files.
TEST_F(SaveGameContentTest, ASaveThatMayNotBeReadStopsTheGameAndIsNeverWrittenOver) {
    game.StartAsReturningPlayer();
    game.Kill();
    const TempFolder& folder = game.SaveFolder();
    // Sound off, and nothing more: an import would show.
    const std::string legacy{4, 0, 0, 0};
    // The second round removes both current saves, so that the start has to reach for the legacy
    // one.
    for (const std::string denied : {"gzk2.sav", "gzk.sav"}) {
        SCOPED_TRACE(denied);
        if (denied == "gzk.sav") {
            for (const char* save : {"gzk2.sav", "gzk2previous.sav"})
                fs::remove(folder.Path() + save);
            folder.Write(denied, legacy);
        } else {
            // A copy that would load, and must not be reached for.
            fs::copy_file(folder.Path() + denied, folder.Path() + "gzk2previous.sav");
        }
        // This comes after the copy above, which has to read the file.
        fs::permissions(folder.Path() + denied, fs::perms::none);
        const auto files = ReadFolder(folder.Path());
        {
            // Root may open a file whatever its permissions are, so the refusal must be made to
            // hold for that user too.
            const HeldToPermissions asPlainUser;
            game.LaunchUntilSaveLoaded();
        }
        EXPECT_THAT(game.Log().TakeErrors(),
                    ElementsAre("cannot read the save " + folder.Path() + denied + ": Permission denied"));
        EXPECT_TRUE(game->GetDirector().hasFailed());
        // The legacy save would turn the sound off, so sound still on means that nothing was
        // imported.
        EXPECT_TRUE(game.Save().sound) << "imported";
        EXPECT_EQ(game.Save().GetNbCompletedLevels(), 0);

        EXPECT_FALSE(game.Save().SaveGame());
        // The failed start left no play time, so a copy of 120 seconds is accepted in memory. The
        // game still may not save after that.
        ASSERT_TRUE(SaveGameContent::UseMostPlayedSave({Copy(LOCAL_PLAY_TIME, 1)}));
        EXPECT_FALSE(game.Save().SaveGame()) << "after a cloud copy";
        game.Kill();
        EXPECT_EQ(ReadFolder(folder.Path()), files);
    }
}

TEST_F(SaveGameContentTest, EachStartIsCountedAndTheInstantAppIsRemembered) {
    // The third start has no switch and still reports 01, because the flag was saved by the second
    // one.
    const std::pair<const char*, const char*> starts[] = {
        {"", "pass_instant00"}, {"-instant", "pass_instant01"}, {"", "pass_instant01"}};
    int nbRuns = 0;
    for (const auto& [switches, property] : starts) {
        game.switches = switches;
        game.LaunchUntilSaveLoaded();
        EXPECT_EQ(game.Save().nb_runs, ++nbRuns);
        EXPECT_EQ(game.Analytics().Dimension(2), property);
        game.Stop();
    }
}

} // namespace

// The cloud's copy is described in the player's language, whose texts load after the save.
TEST_F(SaveGameContentTest, ASaveWrittenBeforeTheTextsReachesTheDiskAndTheNextOneTheCloudToo) {
    // Take hands over the calls recorded for knGPG, and those other than SaveGame are dropped. The
    // test for empty comes first, as front() needs an element.
    const auto cloudUploads = [&] {
        std::vector<knShell::Texts> uploads = game.Shell().Take("knGPG");
        std::erase_if(uploads,
                      [](const knShell::Texts& texts) { return texts.empty() || texts.front() != "SaveGame"; });
        return uploads;
    };
    game.with_play_games = true;
    game.LaunchUntilSaveLoaded();
    knGPG::Get->EventFromPlatform({"connected", "true"});
    game.Advance();
    // The answer carries an error and no copy, which is enough to make the backend ready while the
    // texts are still unread.
    knGPG::Get->EventFromPlatform({"Loaded", "offline"});
    ASSERT_TRUE(knCloudSave::Get->GetBackend()->IsReady());
    ASSERT_FALSE(knLoc::Get->IsTableRead());

    const int runs = game.Save().nb_runs;
    // Going to the background saves. The disk gets its copy, but no upload is made as its
    // description can't be written yet.
    game->EnterBackground();
    game->EnterForeground();
    EXPECT_THAT(cloudUploads(), testing::IsEmpty());
    game.Kill();
    game.LaunchUntilSaveLoaded();
    // Each start adds one run to the number it read, so runs + 1 proves that the background save
    // was on the disk. Kill wrote nothing.
    EXPECT_EQ(game.Save().nb_runs, runs + 1) << "the save was not written";

    knGPG::Get->EventFromPlatform({"connected", "true"});
    game.FinishLoading();
    knGPG::Get->EventFromPlatform({"Loaded", "offline"});
    game->EnterBackground();
    const std::vector<knShell::Texts> uploads = cloudUploads();
    ASSERT_EQ(uploads.size(), 1u);
    // The description is the fourth text of the call, and no level has been completed.
    EXPECT_EQ(uploads.front().at(3), knLoc::Get->Format("levelscompleted", {"0"}));
}

TEST_F(SaveGameContentTest, ACloudThatCannotWorkHereIsToldOfInThePlayersLanguageThoughTheLoadCameBeforeTheTexts) {
    struct Unsupported : FakeCloud {
        bool IsSupported() const override { return false; }
    };
    game.Launch();
    auto backend = std::make_unique<Unsupported>();
    // Only the pointer is moved in the next line and the object stays where it is, so this
    // reference remains good.
    const Unsupported& unsupported = *backend;
    knCloudSave::Get->SetBackend(std::move(backend));
    game.FinishLoading();
    // An unsupported backend isn't asked for copies; the error is set in its place, with the text
    // of the loaded language.
    EXPECT_EQ(unsupported.nb_loads, 0);
    EXPECT_EQ(knCloudSave::Get->GetLastError(), knLoc::Get->GetText("csnotsupported"));
}
