/*
 * Runs the import of an old save, both through hand-built bytes and through whole starts of the
 * game. The byte builder chains fields in the order the reader takes them, so a test can cut or
 * corrupt one place. Tests of the format import into a SaveData of their own; those of the
 * start-up put gzk.sav in the save folder, launch and look at what the game then holds. There it
 * matters how a run ends: stopping it leaves a new save behind, killing it cuts it off first. The
 * last tests take the level mapping and the reader alone.
 */
#include "game/model/LegacySaveGame.h"

#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knSerializer.h"
#include "game/model/LegacyReader.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/FailingCall.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Knz.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Writer {
    engine::Bytes bytes;

    Writer& Bytes(std::initializer_list<std::uint8_t> more) {
        for (const std::uint8_t byte : more)
            bytes.push_back(byte);
        return *this;
    }
    // The lowest byte goes first, so 9 becomes 9, 0, 0, 0. The cast keeps eight bits at a time,
    // which writes -3 as 253, 255, 255, 255.
    Writer& Int(int value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    // Writes the bit pattern, not the rounded value, so infinity and NaN reach the reader as they
    // are.
    Writer& Float(float value) { return Int(std::bit_cast<int>(value)); }
    // The length in front counts bytes, zeros inside the text included.
    Writer& Text(std::string_view text) {
        Int(static_cast<int>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

// Six bytes: version 4 in the first four, a zero, and at offset 5 the introduction flag, which one
// test overwrites in place.
Writer Header(bool sawIntroduction = false) {
    return Writer().Int(4).Bytes({0, sawIntroduction});
}

engine::Bytes FullSave() {
    Writer save = Header();
    // The 3 and the 2 are multiplied to give the number of bytes that follow, here six.
    save.Int(1).Text("5x5").Int(7).Int(3).Int(2).Bytes({1, 2, 0, 1, 2, 0});
    save.Int(2);
    // The two finished levels of this pack add nothing to the imported total, as the mapping has
    // no place for them.
    save.Bytes({1}).Text("unlisted").Int(2).Bytes({1, 1});
    // Of the states 0, 1, 2, 1 only the ones count as completed: old levels 1 and 3, which arrive
    // as levels 21 and 23 of pack A.
    save.Bytes({1}).Text("5x5").Int(4).Bytes({0, 1, 2, 1});
    save.Int(2).Text("one").Text("two");
    save.Bytes({1}).Int(9);
    // The first 2 is the number of sizes played, 10 and 12. The 3 is the run of levels without
    // zoom and the 1 the times its hint was shown.
    save.Int(2).Int(10).Int(12).Int(3).Int(1);
    return save.Float(120).bytes;
}

// Works only after a start has loaded the packs, since it looks up pack A through Packs::Get.
std::vector<int> CompletedInPackA(SaveData& save) {
    std::vector<int> levels;
    const Pack* pack = Packs::Get->GetPack("A");
    for (int level = 0; level < pack->GetNbLevels(); ++level) {
        if (save.GetPackSave(pack)->IsCompletedLevel(level))
            levels.push_back(level);
    }
    return levels;
}

class LegacySaveGameTest : public testing::Test {
protected:
    // The start loads the packs and the mapping that the import turns old levels into new ones
    // with.
    LegacySaveGameTest() { game.LaunchUntilSaveLoaded(); }

    bool Import(engine::Bytes bytes) {
        // Without the reset, levels from one import would be counted again in the next, as the
        // tests call this in loops.
        save._Reset();
        knSaveRWWrapperVector transport(bytes);
        return LegacySaveGame().Load(save, transport);
    }

    GameDriver game;
    SaveData save;
};

TEST_F(LegacySaveGameTest, TheFirstStartImportsAndLaterOnesDoNot) {
    // The fixture's own start found no gzk.sav and reports 0. It leaves nothing that bars a later
    // import, so the next start reports 1.
    EXPECT_THAT(game.Analytics().TakeEvents("ui:legacy"), ElementsAre("ui:legacy_load:0"));
    engine::files::write(game.SaveFolder().Path() + "gzk.sav", FullSave());
    game.LaunchUntilSaveLoaded();

    SaveData& imported = game.Save();
    EXPECT_THAT(game.Analytics().TakeEvents("ui:legacy"), ElementsAre("ui:legacy_load:1"));
    EXPECT_THAT(CompletedInPackA(imported), ElementsAre(0, 1, 2, 3, 4, 5, 21, 23));
    EXPECT_EQ(imported.GetNbCompletedLevels(), 8);
    EXPECT_TRUE(imported.GetPackSave(Packs::Get->GetPack("A"))->started);
    EXPECT_FALSE(imported.sound);
    EXPECT_TRUE(imported.rate_us.rated);
    EXPECT_EQ(imported.rate_us.levels_to_complete_until_display, 9);
    EXPECT_THAT(imported.zoom.sizes_played, ElementsAre(10, 12));
    EXPECT_EQ(imported.zoom.successive_levels_without_zoom, 3);
    EXPECT_EQ(imported.zoom.times_displayed_hint, 1);
    EXPECT_EQ(imported.play_time, 120);

    // Stopping leaves a save in the new format. The next start takes that one and, though gzk.sav
    // is still there, reports no import.
    game.Stop();
    game.LaunchUntilSaveLoaded();
    EXPECT_THAT(game.Analytics().TakeEvents("ui:legacy"), IsEmpty());
    EXPECT_EQ(game.Save().GetNbCompletedLevels(), 8);
}

TEST_F(LegacySaveGameTest, ASaveCutOffAtAnyByteKeepsWhatCameBefore) {
    const engine::Bytes whole = FullSave();
    std::vector<int> counts;
    for (std::size_t length = 1; length <= whole.size(); ++length) {
        // Even one byte must pass: it is the low byte of version 4.
        ASSERT_TRUE(Import({whole.begin(), whole.begin() + length})) << length;
        EXPECT_LE(save.zoom.sizes_played.size(), 2u);
        // Notes the count only when it changes. It jumps from 0 to 7 because levels 0 to 5 come
        // along with the first imported level, 21; level 23 then makes 8.
        if (counts.empty() || counts.back() != save.GetNbCompletedLevels())
            counts.push_back(save.GetNbCompletedLevels());
    }
    EXPECT_THAT(counts, ElementsAre(0, 7, 8));
}

TEST_F(LegacySaveGameTest, WildCountsEndWithTheData) {
    for (const int count : {INT_MAX, INT_MIN, -1, 0x10000}) {
        // The wild count moves from slot to slot: the number of grids, the two sides of a grid,
        // the length of a text, then the numbers of packs, of levels in a pack, of texts and of
        // sizes played.
        const Writer saves[] = {
            Header().Int(count),
            Header().Int(1).Text("a").Int(0).Int(count).Int(count),
            Header().Int(1).Int(count),
            Header().Int(0).Int(count),
            Header().Int(0).Int(1).Bytes({1}).Text("5x5").Int(count),
            Header().Int(0).Int(0).Int(count),
            Header().Int(0).Int(0).Int(0).Bytes({0}).Int(0).Int(count),
        };
        // A copy, because appending the tail changes the writer.
        for (Writer damaged : saves) {
            EXPECT_TRUE(Import(damaged.Bytes({0, 0, 0, 0}).bytes));
            // The tail of four zero bytes holds one whole number, so a list of sizes that ends
            // with the data has one entry at most.
            EXPECT_LE(save.zoom.sizes_played.size(), 1u);
        }
    }

    // 2^16 times 2^16 bytes are all the rest, not none.
    Import(Header().Int(1).Text("a").Int(0).Int(0x10000).Int(0x10000).Int(0).Int(0).Bytes({1}).bytes);
    // A product wrapped to 32 bits would be 0. The two zeros after it would then pass for no packs
    // and no texts, and the final 1 for the rated flag.
    EXPECT_FALSE(save.rate_us.rated);
}

TEST_F(LegacySaveGameTest, APlayTimeThatIsNoNumberIsDropped) {
    for (const float time : {INFINITY, NAN}) {
        // The zeros fill the fields before the play time with empty lists and unset values, so
        // only the time is odd.
        Import(Header().Int(0).Int(0).Int(0).Bytes({0}).Int(0).Int(0).Int(0).Int(0).Float(time).bytes);
        EXPECT_EQ(save.play_time, 0);
    }
}

TEST_F(LegacySaveGameTest, AnotherVersionChangesNothing) {
    for (const int version : {3, 5}) {
        // The introduction flag is set, so an import that ran on past the version would leave
        // completed levels behind.
        EXPECT_FALSE(Import(Writer().Int(version).Bytes({0, 1}).bytes));
        EXPECT_EQ(knSerializer::Serialize(save), knSerializer::Serialize(SaveData()));
    }
}

TEST_F(LegacySaveGameTest, WithoutTheMappingOnlyTheIntroductionAndTheSettingsCarryOver) {
    engine::Bytes bytes = FullSave();
    // Without the mapping no old level can bring the introduction levels along, so the flag has to
    // do it.
    bytes[5] = true;
    engine::files::write(game.SaveFolder().Path() + "gzk.sav", bytes);
    game.SetMissingFiles({"levels/legacy.mapping.knz"});
    game.LaunchUntilSaveLoaded();

    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("could not load legacy file"));
    EXPECT_THAT(CompletedInPackA(game.Save()), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(game.Save().play_time, 120);
}

// Two runs play on without the data file, then it comes back. The old levels must join what was
// played meanwhile, without the old settings or latest level replacing the newer ones.
TEST(LegacyCatchUpTest, LevelsThatAMissingDataFileKeptOutComeWithALaterStart) {
    for (const char* missing : {"levels/legacy.mapping.knz", "levels/classic.packs.knz"}) {
        SCOPED_TRACE(missing);
        GameDriver game;
        const engine::Bytes legacy = FullSave();
        game.SaveFolder().Write("gzk.sav", std::string(legacy.begin(), legacy.end()));

        game.SetMissingFiles({missing});
        for (int run = 0; run < 2; ++run) {
            game.LaunchUntilSaveLoaded();
            EXPECT_THAT(game.Log().TakeErrors(), testing::Not(IsEmpty()));
            // The old save has the sound off, so this shows whether a later import overwrites the
            // settings.
            game.Save().sound = true;
            // The run's number serves as the level, so the two runs complete two different levels,
            // the 2 in the total of 8 + 2.
            game.Save().AddCompletedLevel(Packs::Get->GetPack("D-003000-00"), run);
            game.Save().latest_level_pack_id = "B";
            game.Save().latest_level_level_id = 7;
            game.Stop();
        }

        // The run that catches up may end before it saves.
        game.SetMissingFiles({});
        game.LaunchUntilSaveLoaded();
        // Killed before it saves, this run must leave the reminder in place, or the next one would
        // not know that levels are still owed.
        game.Kill();
        // The first round catches up and saves; the second shows that the result lasts and nothing
        // is added twice.
        for (int run = 0; run < 2; ++run) {
            game.LaunchUntilSaveLoaded();
            EXPECT_THAT(CompletedInPackA(game.Save()), ElementsAre(0, 1, 2, 3, 4, 5, 21, 23));
            EXPECT_EQ(game.Save().GetNbCompletedLevels(), 8 + 2);
            EXPECT_TRUE(game.Save().sound);
            EXPECT_EQ(game.Save().latest_level_pack_id + ":" + std::to_string(game.Save().latest_level_level_id), "B:7")
                << "the home screen goes on from the player's own latest level";
            game.Stop();
        }
        EXPECT_FALSE(engine::files::exists(game.SaveFolder().Path() + "import.unfinished"));
    }
}

// A save written while the reminder is missing would hide the legacy levels for good, so none is written until it is
// there, and the failure says which file and why.
TEST(LegacyCatchUpTest, NoSaveIsWrittenBeforeTheReminderOfAnUnfinishedImport) {
    GameDriver game;
    const engine::Bytes legacy = FullSave();
    game.SaveFolder().Write("gzk.sav", std::string(legacy.begin(), legacy.end()));
    const std::string reminder = game.SaveFolder().Path() + "import.unfinished";
    // A folder under the reminder's name makes writing that file fail with "Is a directory".
    std::filesystem::create_directory(reminder);
    game.SetMissingFiles({"levels/classic.packs.knz"});
    game.LaunchUntilSaveLoaded();
    // Drops the errors about the missing packs, so that the next check sees only those of saving.
    game.Log().TakeErrors();

    EXPECT_FALSE(game.Save().SaveGame());
    EXPECT_TRUE(game.Save().HasLastSaveFailed());
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre("error saving knSaveData: cannot write " + reminder + ": Is a directory"));
    EXPECT_FALSE(std::filesystem::exists(game.SaveFolder().Path() + "gzk2.sav"));

    std::filesystem::remove(reminder);
    {
        // Now the reminder itself can be written, but flushing its folder fails. That still counts
        // as a failure, since a file whose folder entry is not on the disk may be gone after a
        // crash. The fault ends with this block.
        const FailingCall unflushed(SystemCall::Fsync, game.SaveFolder().Name(), EIO);
        EXPECT_FALSE(game.Save().SaveGame());
        EXPECT_EQ(unflushed.Failures(), 1);
    }
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre("error saving knSaveData: " + reminder +
                            " is written, but its folder could not be flushed to the disk: Input/output error"));
    EXPECT_FALSE(std::filesystem::exists(game.SaveFolder().Path() + "gzk2.sav"));

    EXPECT_TRUE(game.Save().SaveGame());
    EXPECT_FALSE(game.Save().HasLastSaveFailed());
    EXPECT_TRUE(engine::files::exists(reminder));
    EXPECT_TRUE(engine::files::exists(game.SaveFolder().Path() + "gzk2.sav"));
}

TEST(LegacyMappingTest, AnEntryNamesAPackAndTheLevelInItsLeadingDigits) {
    LogCapture log;
    TempFolder folder;
    engine::files::setSearchPaths({folder.Path()});
    folder.Write("levels/classic.packs.knz", PackKnz(R"({"id":"A","levels":[{},{},{}]})"));
    folder.Write("levels/legacy.mapping.knz",
                 PackKnz(R"({"5x5:0":"A:2","5x5:1":"A","5x5:2":"A:99999999999","5x5:3":"A:-5","5x5:4":"Z:1",)"
                         R"("5x5:5":"A:B:2","5x5:6":"A:1x","5x5:7":3})"));
    Packs packs;
    packs.PreLoad("classic");
    packs.Load();
    const LegacySaveGame legacy;
    // The mapping has been read by now: the lookups below work with no search path left.
    engine::files::setSearchPaths({});

    // The pack is what stands before the last colon, so "A:B:2" asks for an unknown pack "A:B" and
    // level 2. No colon or no leading digit gives level 0, "1x" gives 1, and a number too large
    // gives -1. An entry that is no text, like 7, or is absent, like 8, gives no pack and -1.
    const struct {
        int old_level;
        const char* pack;
        int level;
    } cases[] = {
        {0, "A", 2}, {1, "A", 0}, {2, "A", -1}, {3, "A", 0}, {4, "", 1},
        {5, "", 2},  {6, "A", 1}, {7, "", -1},  {8, "", -1},
    };
    for (const auto& [oldLevel, pack, level] : cases) {
        const auto [mappedPack, mappedLevel] = legacy.GetPackAndLevelFromLegacy("5x5", oldLevel);
        EXPECT_EQ(mappedPack ? mappedPack->GetId() : "", pack) << oldLevel;
        EXPECT_EQ(mappedLevel, level) << oldLevel;
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST(LegacyReaderTest, ATextEndsAtItsFirstZeroAndTakesItsWholeLength) {
    // The explicit 5 keeps the text from ending at its zero. The length -3 reads as an empty text
    // and takes nothing more, so 'z' comes next; the length 9 takes the one byte that is left.
    const engine::Bytes bytes = Writer().Text({"ab\0cd", 5}).Int(-3).Bytes({'z'}).Int(9).Bytes({'x'}).bytes;
    LegacyReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadChar(), 'z');
    EXPECT_EQ(reader.ReadString(), "x");
    EXPECT_EQ(reader.ReadInt(), 0);
}

} // namespace
