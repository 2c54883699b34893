/*
 * Loads small pack files from a temporary folder into Packs and checks the lookup by id, the
 * names, the order and the daily offer. The fixture sets the clock, the time zone, the search path
 * and the texts before a test calls Load, which preloads the named files and then completes them.
 * Daily packs are built on demand from a stock that repeats, so tests compare pointers to see that
 * a pack is built once and kept. A day number is 366 per year since 2017 plus the day of the year,
 * counted from zero.
 */
#include "game/model/Packs.h"

#include "engine/system/Files.h"
#include "framework/core/knGenericsImpl.h"
#include "framework/core/knLoc.h"
#include "framework/core/knTest.h"
#include "game/debug/Debug.h"
#include "tests/support/Knz.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// This is 11:00 UTC, which the fixture's zone turns into noon, far from either midnight.
constexpr std::int64_t NOON_1_JANUARY_2024 = 1704106800;

/// Classic packs "A", "B" and "d", and a stock of 100 days with two packs each, whose one level is as wide as its slot.
class PacksTest : public testing::Test {
protected:
    PacksTest() {
        knTest::UTCTime = NOON_1_JANUARY_2024;
        engine::files::setSearchPaths({_folder.Path()});
        WritePackFile("levels/classic",
                      "{\"id\":\"A\",\"levels\":[{},{}]}\n\n{\"id\":\"B\",\"levels\":[{}]}\n{\"id\":\"d\"}");
        std::string daily;
        // Entries 124 and 125 form stock day 62 and have a level of width 62, so the width of a
        // built level tells which stock day it came from.
        for (int i = 0; i < 200; ++i)
            daily +=
                knFormat(R"({"id":"d-%06d-%02d","tags":["daily"],"levels":[{"w":%d}]})", i / 2, i % 2, i / 2) + '\n';
        WritePackFile("levels/daily", daily);

        std::string texts = ",id,en\n,classicpack,Pack\n,day_mon,%d %s\n,day_mon_order,day_mon\n";
        for (int month = 1; month <= 12; ++month)
            texts += knFormat(",month%d,M%d\n", month, month);
        _folder.Write("loc/loc.csv", texts);
        _loc.LoadCSV(knLanguage::English);
    }

    // The clock, the added days and the search paths are globals: left as they are, they would
    // leak into the next test.
    ~PacksTest() override {
        knTest::UTCTime.reset();
        Debug::_DBG_additional_days = 0;
        engine::files::setSearchPaths({});
    }

    void WritePackFile(const std::string& name, const std::string& text) const {
        _folder.Write(name + ".packs.knz", PackKnz(text));
    }

    // A bare name is looked up under levels/, while a name with a folder is taken as it stands.
    // Loading ends in the Loaded state even when a file was missing; HasLoadFailed tells that
    // apart.
    void Load(std::initializer_list<const char*> names = {"classic", "daily"}) {
        for (const char* name : names)
            _packs.PreLoad(name);
        EXPECT_FALSE(_packs.IsLoaded());
        _packs.Load();
        EXPECT_TRUE(_packs.IsLoaded() && _packs.GetState() == knContent::State::Loaded);
    }

    // An empty offer makes at() throw, which fails the test instead of reading past the end.
    int GetDayNumber(int daysBack) { return _packs.GetDailyPacks(daysBack).at(0)->GetDailyDay(); }

    LogCapture _log;
    TempFolder _folder;
    // One hour ahead of UTC, and two from the last Sunday of March to the last Sunday of October,
    // which gives one day of 23 hours and one of 25.
    ScopedVariable _zone_with_summer_time{"TZ", "CET-1CEST,M3.5.0,M10.5.0/3"};
    knGenericsImpl _generics;
    knLoc _loc;
    Packs _packs;
};

} // namespace

TEST_F(PacksTest, KeepsTheClassicPacksInFileOrder) {
    Load();
    EXPECT_FALSE(_packs.HasLoadFailed());
    ASSERT_EQ(_packs.GetNbClassicPacks(), 3);
    EXPECT_EQ(_packs.ComputeNbClassicLevels(), 3);
    EXPECT_EQ(_packs.GetClassicPack(-1), nullptr);
    EXPECT_EQ(_packs.GetClassicPack(3), nullptr);
    EXPECT_EQ(_packs.GetOrderFromClassicPackId("d"), 2);
    EXPECT_EQ(_packs.GetOrderFromClassicPackId("Z"), -1);

    const Pack* b = _packs.GetPack("B");
    ASSERT_EQ(b, _packs.GetClassicPack(1));
    EXPECT_EQ(b->GetOrder(), 1);
    EXPECT_EQ(b->GetName(PackName::Full), "Pack B");
    EXPECT_EQ(b->GetName(PackName::Heading), "Pack");
    EXPECT_EQ(b->GetName(PackName::Short), "B");
    EXPECT_EQ(b->GetAnalyticsName(), "classic_B");

    Pack* last = _packs.GetPack("d");
    EXPECT_EQ(_packs.GetNextPack(b), last);
    // The last pack is its own successor, so the end shows as equality and not as null.
    EXPECT_EQ(_packs.GetNextPack(last), last);
}

TEST_F(PacksTest, AMissingFileIsReportedAndTheOthersLoad) {
    WritePackFile("extra/bonus", R"({"id":"X"})");
    Load({"lost", "extra/bonus"});

    EXPECT_THAT(_log.TakeErrors(), ElementsAre("Could not load levels/lost", "could not load pack"));
    EXPECT_TRUE(_packs.HasLoadFailed());
    EXPECT_NE(_packs.GetPack("X"), nullptr);
    // The id is well formed, but without the daily stock there is nothing to build it from.
    EXPECT_EQ(_packs.GetPack("D-000010-00"), nullptr);
    EXPECT_TRUE(_packs.GetDailyPacks(0).empty());
}

TEST_F(PacksTest, AnIdAloneRebuildsADailyPackOnce) {
    Load();
    // Day 1062 falls on stock day 1062 % 100 = 62, hence the width below.
    const Pack* pack = _packs.GetPack("D-001062-01");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetDailyDay(), 1062);
    EXPECT_EQ(pack->GetLevelDef(0).width, 62);
    EXPECT_EQ(_packs.GetPack("D-001062-01"), pack);

    // It is long out of the fortnight on offer.
    EXPECT_EQ(pack->GetAnalyticsName(), "D-001062-01");
    EXPECT_EQ(_packs.GetNextPack(pack), nullptr);
    EXPECT_EQ(pack->GetName(PackName::Short), "D-001062-01");
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("should not happen with not classic packs"));

    // An index past the day's two packs, numbers that are missing or overflow, and a stock id in
    // its own lower case give null.
    for (const char* id : {"D-001062-02", "D-", "D-x", "D-99999999999999-00", "d-000100-00", "D", ""})
        EXPECT_EQ(_packs.GetPack(id), nullptr) << id;
}

TEST_F(PacksTest, OffersAFortnightOfNamedDays) {
    Load();
    // 1 January 2024 is 7 * 366 + 0 = 2562. The day before is 6 * 366 + 364 = 2560, because 2023
    // ends at day 364 and skips 2561.
    EXPECT_EQ(GetDayNumber(0), 2562);
    EXPECT_EQ(GetDayNumber(1), 2560) << "2023 leaves its last number unused";

    const std::vector<Pack*> day = _packs.GetDailyPacks(3);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[1]->GetId(), "D-002558-01");
    EXPECT_EQ(day[1]->GetOrder(), 1);
    EXPECT_EQ(day[1]->GetName(PackName::Full), "29 M12");
    EXPECT_EQ(day[1]->GetName(PackName::Heading), "M12");
    EXPECT_EQ(_packs.GetDailyPacks(0)[0]->GetName(PackName::Short), "01");
    EXPECT_EQ(day[1]->GetAnalyticsName(), "daily_3_1");
    EXPECT_EQ(_packs.GetNextPack(day[0]), day[1]);
    EXPECT_EQ(_packs.GetNextPack(day[1]), day[1]);

    EXPECT_TRUE(_packs.GetDailyPacks(-1).empty() && _packs.GetDailyPacks(14).empty());
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("invalid param to GetDailyPacks"));
}

TEST_F(PacksTest, TodayMovesOnlyAtAReset) {
    Load();
    const std::vector<Pack*> today = _packs.GetDailyPacks(0);
    Debug::_DBG_additional_days = 1;
    EXPECT_EQ(_packs.GetDailyPacks(0), today);

    _packs.ResetDaily();
    EXPECT_EQ(GetDayNumber(0), 2563);
    // The same pointers come back one place further in the offer, so a reset keeps the packs that
    // were already built.
    EXPECT_EQ(_packs.GetDailyPacks(1), today);
}

// Stepping back by 24 hours would fail here: from 1 April, 00:30, it lands on 30 March, 23:30, and
// skips the 31st; from 27 October, 23:30, it lands on 00:30 of the same day.
TEST_F(PacksTest, NoDayIsSkippedOrRepeatedWhateverTheClockSays) {
    Load();
    const struct {
        const char* when;
        std::int64_t now;
        int today;
    } cases[] = {
        {"1 April 2024, 00:30, after a day of 23 hours", 1711924200, 2562 + 91},
        {"27 October 2024, 23:30, in a day of 25 hours", 1730068200, 2562 + 300},
        {"1 February 1970, a clock that was never set", 31 * 86400, -47 * 366 + 31},
    };
    for (const auto& [when, now, today] : cases) {
        knTest::UTCTime = now;
        _packs.ResetDaily();
        // In these cases the fortnight stays within one year, so the numbers fall by exactly one a
        // day, also below zero for 1970.
        for (int daysBack = 0; daysBack < Packs::NB_DAYS; ++daysBack)
            EXPECT_EQ(GetDayNumber(daysBack), today - daysBack) << when;
    }
}
