/*
 * Builds packs from a line of JSON and checks how levels fall into sub packs, what is logged for
 * an impossible question, and how much of a faulty line is kept. The hard list is passed in as raw
 * JSON, so odd values can be tried.
 */
#include "game/model/Pack.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

/// Level i is i + 1 cells wide, which tells the levels apart.
Pack MakePack(int nbLevels, const std::string& hard) {
    std::string levels;
    for (int i = 0; i < nbLevels; ++i)
        levels += (i ? "," : "") + (R"({"h":2,"glaziks":"0","w":)" + std::to_string(i + 1)) + "}";
    return Pack(R"({"id":"B","tags":["new"],"hard":)" + hard + R"(,"levels":[)" + levels + "]}");
}

} // namespace

TEST(Pack, IsDividedIntoSubPacksOfTwenty) {
    // The 45 levels make sub packs of 20, 20 and 5. Sub pack 2 is listed as hard but is not full,
    // so only 1 counts; the 19 levels below fail likewise.
    const Pack pack = MakePack(45, "[1,2,-1,4000000000]");

    EXPECT_EQ(pack.GetLevelDef(44).width, 45);
    EXPECT_EQ(pack.GetLevelDef(44).height, 2);
    // Sub pack 1 starts at level 20, which is 21 wide; its height of 2 does not show.
    EXPECT_EQ(pack.GetSizeString(1), "21×21");
    for (const int subPack : {-1, 0, 1, 2, 3})
        EXPECT_EQ(pack.IsHard(subPack), subPack == 1) << subPack;
    EXPECT_FALSE(MakePack(19, "[0]").IsHard(0));

    int position = 0;
    // 45 is 2 times 20 plus 5, and the way back gives 45 again.
    EXPECT_EQ(Pack::GetSubPackId(45, &position), 2);
    EXPECT_EQ(Pack::GetLevelId(2, position), 45);
    EXPECT_EQ(pack.ComputeTextProgression(3, 2), "3/20");
    EXPECT_EQ(pack.ComputeTextProgression(3, Pack::WHOLE_PACK), "3/45");
}

TEST(Pack, ReportsQuestionsThatItCannotAnswer) {
    LogCapture log;
    const Pack pack = MakePack(1, "[]");
    EXPECT_EQ(pack.GetDailyDay(), 0);
    EXPECT_EQ(pack.GetLevelDef(1).width, 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("pack should be daily", "pack B has no level 1"));
}

TEST(Pack, TakesWhatItCanFromAFaultyLine) {
    const struct {
        std::string line;
        std::string id;
        int nb_levels;
    } cases[] = {
        {"not json", "", 0},
        {"[1,2]", "", 0},
        {std::string(5000, '['), "", 0},
        {R"({"id":"A","levels":[{"w":4},{"w":)", "A", 2},
        {R"({"id":{},"tags":"daily","hard":7,"levels":{"w":4}})", "", 0},
        {R"({"id":"A","tags":[[],{}],"hard":["0",{}],"levels":[3,{"w":"4","h":1e99,"glaziks":[]}]})", "A", 2},
    };
    // What was read before the line broke off is kept, and a level entry of the wrong type still
    // counts, so the numbers of later levels do not shift.
    for (const auto& [line, id, nbLevels] : cases) {
        SCOPED_TRACE(line.substr(0, 80));
        const Pack pack(line);
        EXPECT_EQ(pack.GetId(), id);
        EXPECT_EQ(pack.GetNbLevels(), nbLevels);
        EXPECT_FALSE(pack.IsDaily());
    }
}
