/*
 * Checks what SaveData records about completed levels, levels in progress and play time, and how
 * it survives restarts, damaged files and refused folders. The fixture starts a game up to the
 * point where the save is loaded, and the tests then work on the global SaveData::Main and
 * Packs::Get of that game. Stop lets the quit write the save, while Kill ends the game without
 * writing, so tests that prepare files on disk use Kill first. A save rotates the files: the
 * current gzk2.sav becomes gzk2previous.sav, which a later start falls back on. Copies that can't
 * be read are renamed with an .unread number by the first save that succeeds.
 */
#include "game/model/SaveData.h"

#include "framework/core/knTest.h"
#include "framework/save/knSerializer.h"
#include "game/model/Packs.h"
#include "tests/support/GameDriver.h"
#include "tests/support/HugeFile.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

using testing::ElementsAre;
using testing::Pair;

namespace {

class SaveDataTest : public testing::Test {
protected:
    SaveDataTest() { game.LaunchUntilSaveLoaded(); }

    static SaveData& Save() { return *SaveData::Main; }
    static Pack* GetPack(const std::string& id) { return Packs::Get->GetPack(id); }
    // Index 0 is the first pack of the day, and it exists for any day number since the stock
    // repeats.
    static Pack* GetDaily(int day) { return GetPack(knFormat(Packs::saveable_pack_format, day, 0)); }

    // One filled cell is enough for the level to count as in progress. The grid must be given the
    // level's own size first, as a grid without cells is dropped at the next load.
    static void LeaveInProgress(const Pack* pack, int level) {
        const LevelDef& def = pack->GetLevelDef(level);
        LevelState& state = Save().GetLevelSave(pack, level)->state;
        state.Init(def.width, def.height);
        state.At({1, 0}) = CellState::Mercury;
    }

    // The quit writes the save and the new start reads it back, so what is checked afterwards went
    // through the disk. Packs must be looked up again after it.
    void Restart() {
        game.Stop();
        game.LaunchUntilSaveLoaded();
    }

    bool HasFile(const std::string& name) { return engine::files::exists(game.SaveFolder().Path() + name); }

    GameDriver game;
};

// Players' saves hold these keys, so a change here must be meant.
TEST_F(SaveDataTest, EveryKeyIsReadIntoItsMemberAndWrittenBack) {
    const std::string text =
        R"({"CompletedClassic":[{"key":4,"value":1}],"CompletedDaily":[{"key":5,"value":2}],"GooglePlayInstant":true,)"
        R"("HighContrast":true,"Language":7,"LatestLevelLevelId":3,"LatestLevelPackId":"B","LeftHanded":false,)"
        R"("LevelSaveList":[{"_custom_state":{"data":[2],"height":1,"width":1},"_level_id":9,"_pack_id":"A",)"
        R"("_state":{"data":[1,0],"height":1,"width":2},"_stats":{"_hints":1,"_time":2.5,"_undos":3}}],"NbRuns":11,)"
        R"("PackSaveList":[{"_completed":[false,true],"_pack_id":"A","_started":true}],"PlayTime":60.5,)"
        R"("PlayedHard":true,"RCCorrectWithMercuryOnly":false,"Sound":false,"_nine":"123",)"
        R"("ads_save":{"CurrentDay":40,"InterstitialAdsViewedToday":1,"RewardedAdsViewedToday":2},)"
        R"("config":{"params":[{"key":"_ID_ADS","value":6}]},)"
        R"("rate_us":{"LevelsToCompleteUntilDisplay":8,"Rate":true,"RefusedForever":false},)"
        R"("zoom":{"_sizes_played":[9,10],"_successive_levels_without_zoom":1,"_times_displayed_hint":2}})"
        "\n";
    SaveData save;
    knSerializer::Unserialize(text, save);

    // The comparison is of whole texts, so it also holds the order of the keys, the number format
    // and the final newline.
    EXPECT_EQ(knSerializer::Serialize(save), text);
    EXPECT_TRUE(save.high_contrast && !save.left_handed && !save.rc_correct_with_mercury_only);
    // The first argument picks the daily counts and the second the width, here the entry with key
    // 5 and value 2.
    EXPECT_EQ(save.GetNbCompletedLevels(true, 5), 2);
    EXPECT_EQ(save.GetLevelSave(GetPack("A"), 9)->stats.undos, 3);

    // Comparing with a fresh SaveData catches a member that _Reset would leave at its old value.
    save._Reset();
    EXPECT_EQ(knSerializer::Serialize(save), knSerializer::Serialize(SaveData()));
}

TEST_F(SaveDataTest, ALevelIsCountedOnceByKindAndWidth) {
    Pack* classic = GetPack("A");
    const int hardLevel = Pack::GetLevelId(3, 0);
    EXPECT_FALSE(Save().CompletedAtLeastOneLevel());

    Save().AddCompletedLevel(classic, 1);
    EXPECT_FALSE(Save().played_hard);
    Save().AddCompletedLevel(classic, hardLevel);
    // The repeat leaves the counts alone but makes level 1 the latest again. The daily level that
    // follows is counted, yet doesn't become the latest level.
    Save().AddCompletedLevel(classic, 1);
    Save().AddCompletedLevel(GetDaily(0), 2);

    EXPECT_THAT(Save().completed_classic, ElementsAre(Pair(4, 1), Pair(classic->GetSubPackSize(3), 1)));
    EXPECT_THAT(Save().completed_daily, ElementsAre(Pair(GetDaily(0)->GetSubPackSize(0), 1)));
    EXPECT_EQ(Save().GetNbCompletedLevels(false, SaveData::ALL_SIZES), 2);
    // A width without an entry counts as zero.
    EXPECT_EQ(Save().GetNbCompletedLevels(false, 99), 0);
    EXPECT_EQ(Save().GetNbCompletedLevels(), 3);
    EXPECT_TRUE(Save().played_hard && Save().CompletedAtLeastOneLevel());
    EXPECT_EQ(Save().latest_level_pack_id, "A");
    EXPECT_EQ(Save().latest_level_level_id, 1);
}

TEST_F(SaveDataTest, StatusCombinesCompletionAndProgress) {
    Pack* pack = GetPack("B");
    // Level 20 is untouched, 21 completed, 22 in progress, 23 both, and 24 was in progress until
    // its record was removed, so it is new again like 20. The numbers compared below fix the
    // values of the enumeration too.
    for (const int level : {21, 23})
        Save().AddCompletedLevel(pack, level);
    for (const int level : {22, 23, 24})
        LeaveInProgress(pack, level);
    Save().RemoveLevelSave(pack, 24);
    Restart();

    std::vector<int> statuses;
    for (int level = 20; level <= 24; ++level)
        statuses.push_back(static_cast<int>(Save().GetPackSave(GetPack("B"))->GetLevelStatus(level)));
    EXPECT_THAT(statuses, ElementsAre(3, 4, 5, 6, 3));
    EXPECT_FALSE(Save().HasLevelSave(GetPack("A"), 22));
}

TEST_F(SaveDataTest, ARecordShorterThanItsPackGrows) {
    PackSave* record = Save().GetPackSave(GetPack("A"));
    // Sub-packs hold 20 levels, so 45 completed ones fill sub-packs 0 and 1 and leave 45 - 40 = 5
    // in sub-pack 2. Level 99 lies past the end of the record and must read as new, not out of
    // bounds.
    record->completed.assign(45, true);
    EXPECT_TRUE(record->IsCompletedSubpack(1));
    EXPECT_FALSE(record->IsCompletedSubpack(2));
    EXPECT_EQ(record->ComputeNbCompletedLevels(2), 5);
    EXPECT_EQ(record->GetLevelStatus(99), LevelStatus::New);

    // Completing level 99 makes the record grow, and the levels in between stay open: 45 + 1 = 46.
    Save().AddCompletedLevel(GetPack("A"), 99);
    EXPECT_EQ(record->ComputeTextProgression(), "46/100");
    EXPECT_EQ(Save().GetNbClassicPacksCompleted(), 0);
}

TEST_F(SaveDataTest, TheOldestDailyRecordMakesRoomForANewOne) {
    // The counts below hold for one pack a day.
    ASSERT_EQ(Packs::Get->GetPacksPerDay(), 1);
    Save().GetPackSave(GetPack("A"));
    // The days go in as 105 to 116 and then 100 to 104, so the oldest day is not the first record.
    // Removing by position would take 105.
    for (int i = 0; i < 17; ++i)
        Save().GetPackSave(GetDaily(100 + (i + 5) % 17));
    // A record that exists already and a classic pack must not push out a daily one, though the
    // daily records are full.
    Save().GetPackSave(GetDaily(116));
    Save().GetPackSave(GetPack("B"));
    EXPECT_TRUE(Save().HasPackSave(GetDaily(100)));

    Save().GetPackSave(GetDaily(117));
    EXPECT_FALSE(Save().HasPackSave(GetDaily(100)));
    EXPECT_EQ(Save().pack_saves.size(), 17u + 2);
}

TEST_F(SaveDataTest, RecordsLeftByAClockThatWasAheadDoNotPushOutTheDaysOnOffer) {
    game.FinishLoading();
    const int today = Packs::Get->GetDailyPacks(0).front()->GetDailyDay();
    // These fill the room for daily records with days later than today. If the lowest day number
    // gave way, the days on offer would push each other out and the future ones would stay.
    for (int i = 0; i < 17; ++i)
        Save().GetPackSave(GetDaily(today + 400 + i));

    // This goes from today backwards, so each new record is older than the ones before it.
    for (int daysBack = 0; daysBack < Packs::NB_DAYS; ++daysBack)
        Save().AddCompletedLevel(Packs::Get->GetDailyPacks(daysBack).front(), 0);
    for (int daysBack = 0; daysBack < Packs::NB_DAYS; ++daysBack)
        EXPECT_TRUE(Save().GetPackSave(Packs::Get->GetDailyPacks(daysBack).front())->IsCompletedLevel(0)) << daysBack;
    EXPECT_FALSE(Save().HasPackSave(GetDaily(today + 400)));
}

TEST_F(SaveDataTest, ANullPackIsReportedAndMakesNothing) {
    EXPECT_EQ(Save().GetPackSave(nullptr), nullptr);
    EXPECT_EQ(Save().GetLevelSave(nullptr, 0), nullptr);
    EXPECT_THAT(game.Log().TakeErrors(), testing::SizeIs(2));
    EXPECT_TRUE(Save().pack_saves.empty() && Save().level_saves.empty());
}

TEST_F(SaveDataTest, LoadingDropsRecordsOfUnknownPacksAndEmptyGrids) {
    Save().AddCompletedLevel(GetPack("A"), 0);
    // One record is spoiled for each rule: a pack record and a level record of a pack that doesn't
    // exist, and a grid with no rows.
    Save().pack_saves.emplace_back().pack_id = "gone";
    LeaveInProgress(GetPack("A"), 1);
    LeaveInProgress(GetPack("A"), 2);
    Save().level_saves.back().pack_id = "gone";
    Save().GetLevelSave(GetPack("A"), 3)->state.Init(4, 0);
    Restart();

    // The loaded record has a completed level and the expected one has none, so equality goes by
    // the pack, and for level records by the pack and the level.
    EXPECT_THAT(Save().pack_saves, ElementsAre(PackSave(GetPack("A"))));
    EXPECT_THAT(Save().level_saves, ElementsAre(LevelSave(GetPack("A"), 1)));
}

// A pack that is unknown because its file failed to load is not a pack that is gone. If its
// records were dropped, the next save would make the loss permanent.
TEST_F(SaveDataTest, ARunWithoutAPackFileLosesNothing) {
    for (const Pack* pack : {GetPack("B"), GetDaily(3000)}) {
        Save().AddCompletedLevel(pack, 0);
        LeaveInProgress(pack, 1);
    }

    // One file is missing at a time, so that either kind of pack is unknown in one run while the
    // other is present.
    for (const char* file : {"levels/classic.packs.knz", "levels/daily.packs.knz"}) {
        game.SetMissingFiles({file});
        game.Restart();
        game.AdvanceSeconds(1);
        EXPECT_THAT(game.Log().TakeErrors(), testing::Contains("could not load pack"));
    }
    game.SetMissingFiles({});
    Restart();

    for (const Pack* pack : {GetPack("B"), GetDaily(3000)}) {
        EXPECT_EQ(Save().GetPackSave(pack)->GetLevelStatus(0), LevelStatus::Completed);
        EXPECT_EQ(Save().GetPackSave(pack)->GetLevelStatus(1), LevelStatus::InProgress);
    }
}

TEST_F(SaveDataTest, ADamagedSaveGivesWayToThePreviousOne) {
    // The second save moves the first into gzk2previous.sav, so the two copies hold two levels and
    // one level.
    for (const int level : {0, 1}) {
        Save().AddCompletedLevel(GetPack("A"), level);
        ASSERT_TRUE(Save().SaveGame());
    }
    // A quit that saved would rotate once more and leave two levels in the previous copy.
    game.Kill();
    const std::string path = game.SaveFolder().Path() + "gzk2.sav";
    engine::Bytes bytes = engine::files::read(path).value();
    // One flipped bit is enough to fail the integrity check.
    bytes[bytes.size() / 2] ^= 1;
    engine::files::write(path, bytes);

    game.LaunchUntilSaveLoaded();
    EXPECT_EQ(Save().GetNbCompletedLevels(), 1);
}

TEST_F(SaveDataTest, SavesThatCannotBeReadAreKeptOutOfTheRotation) {
    const TempFolder& folder = game.SaveFolder();
    // The second round finds the .unread1 names taken and must go on to .unread2 instead of
    // replacing them.
    for (const std::string mishap : {"1", "2"}) {
        game.Kill();
        folder.Write("gzk2.sav", "latest " + mishap);
        folder.Write("gzk2previous.sav", "older " + mishap);
        game.LaunchUntilSaveLoaded();
        EXPECT_EQ(folder.Read("gzk2.sav"), "latest " + mishap) << "set aside before the start is sure to succeed";
        ASSERT_TRUE(Save().SaveGame());
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(testing::EndsWith("gzk2.sav.unread" + mishap),
                                                         testing::EndsWith("gzk2previous.sav.unread" + mishap)));
        // This save must have nothing left to set aside: a line logged here in the first round
        // would show up in the second round's list.
        ASSERT_TRUE(Save().SaveGame());
    }
    EXPECT_EQ(folder.Read("gzk2.sav.unread1"), "latest 1");
    EXPECT_EQ(folder.Read("gzk2previous.sav.unread1"), "older 1");
    EXPECT_EQ(folder.Read("gzk2.sav.unread2"), "latest 2");
}

// While the host refuses the folder (made read-only, or taken by another copy of the game), the copies that the load
// held back are left where they are for a later save, and the refusal is said once. A folder that the host refuses
// when the held changes look, and takes a moment later, must not let that save write before them either: the rotation
// would push the copies that wait to be set aside out of their names.
TEST_F(SaveDataTest, SavesThatCannotBeReadWaitInAFolderThatIsRefused) {
    struct Refusal {
        const char* name;
        int looks_refused;
    };
    constexpr int EVERY_LOOK = std::numeric_limits<int>::max();
    for (const Refusal refusal : {Refusal{"for good", EVERY_LOOK}, Refusal{"for a moment", 1}}) {
        SCOPED_TRACE(refusal.name);
        const TempFolder& folder = game.SaveFolder();
        game.Kill();
        folder.Write("gzk2.sav", "latest");
        folder.Write("gzk2previous.sav", "older");
        game.LaunchUntilSaveLoaded();
        int looks = 0;
        // The guard holds a reference to looks, so it must be removed before this round ends. With
        // one refusal the first look is turned down and the second is let through, and the save
        // must fail all the same.
        engine::files::setWritablePathGuard([&looks, refusal] {
            return ++looks <= refusal.looks_refused ? std::optional<std::string>("it may not be written")
                                                    : std::nullopt;
        });
        EXPECT_FALSE(Save().SaveGame());
        engine::files::setWritablePathGuard(nullptr);
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("error saving knSaveData: cannot save in " + folder.Path() +
                                                         ": it may not be written"));
        EXPECT_EQ(folder.Read("gzk2.sav"), "latest");
        EXPECT_EQ(folder.Read("gzk2previous.sav"), "older");

        // The held renames are done now, before the new save takes the name gzk2.sav.
        ASSERT_TRUE(Save().SaveGame());
        EXPECT_THAT(game.Log().TakeErrors(),
                    ElementsAre(testing::EndsWith("gzk2.sav.unread1"), testing::EndsWith("gzk2previous.sav.unread1")));
        EXPECT_EQ(folder.Read("gzk2.sav.unread1"), "latest");
        EXPECT_EQ(folder.Read("gzk2previous.sav.unread1"), "older");
        // Without this the next round would get .unread2 names.
        for (const char* name : {"gzk2.sav.unread1", "gzk2previous.sav.unread1"})
            std::filesystem::remove(folder.Path() + name);
    }
}

TEST_F(SaveDataTest, AHugeFileIsSetAsideAndTheNextCopyIsUsed) {
    const TempFolder& folder = game.SaveFolder();
    for (const int level : {0, 1}) {
        Save().AddCompletedLevel(GetPack("A"), level);
        ASSERT_TRUE(Save().SaveGame());
    }
    // The current save, then the legacy save in a folder with no other.
    for (const std::string name : {"gzk2.sav", "gzk.sav"}) {
        game.Kill();
        if (!HasFile(name))
            folder.Write(name, "");
        // truncate needs an existing file and extends it without writing data, so the size costs
        // hardly any room on a file system with sparse files.
        ASSERT_EQ(::truncate((folder.Path() + name).c_str(), FORTY_GIGABYTES), 0);
        game.LaunchUntilSaveLoaded();
        // The previous copy holds one level. In the legacy round both newer files are empty, which
        // counts as no save and is not reported.
        EXPECT_EQ(Save().GetNbCompletedLevels(), name == "gzk2.sav" ? 1 : 0);
        ASSERT_TRUE(Save().SaveGame());
        EXPECT_THAT(game.Log().TakeErrors(),
                    ElementsAre("a save is too large to be read, and is kept as " + folder.Path() + name + ".unread1"));
        game.Kill();
        folder.Write("gzk2.sav", "");
        folder.Write("gzk2previous.sav", "");
    }
}

// Until the load, SaveData holds defaults, and writing them would replace the player's progress.
// Neither a direct save nor the quit may do so.
TEST_F(SaveDataTest, NothingIsWrittenBeforeTheSaveHasBeenRead) {
    game.Launch();
    game.Advance();
    EXPECT_FALSE(Save().SaveGame());
    game.Stop();
    EXPECT_FALSE(HasFile("gzk2.sav"));
}

TEST_F(SaveDataTest, TestModeKeepsToFilesOfItsOwn) {
    knTest::TestMode = true;
    EXPECT_TRUE(Save().SaveGame());
    // The flag is global, so it is cleared before the game quits and before other tests run.
    knTest::TestMode = false;
    EXPECT_TRUE(HasFile("debug_gzk2.sav"));
    EXPECT_FALSE(HasFile("gzk2.sav"));
}

TEST_F(SaveDataTest, PlayTimeStillGrowsAfterHundredsOfHours) {
    // At 1,080,000 seconds neighbouring floats are 0.125 apart, so adding a frame of 1/60 second
    // straight to the total would round back to the same value. The small parts have to be
    // gathered until they count: 36,000 frames make 600 seconds.
    constexpr float HOURS_300 = 300 * 3600;
    Save().play_time = HOURS_300;
    for (int frame = 0; frame < 600 * 60; ++frame)
        Save().AddPlayTime(TestEngine::FRAME_TIME);
    EXPECT_FLOAT_EQ(Save().play_time, HOURS_300 + 600);
}

} // namespace
